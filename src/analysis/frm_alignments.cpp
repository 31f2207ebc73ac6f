#include "analysis/frm_alignments.h"

#include "orrery/orbital_model.h"

frm_alignments::frm_alignments()
    : forms::Form(QStringLiteral("Alignments")),
      List1(client()),
      Frame1(client(), QStringLiteral("Options")),
      Label1(Frame1, QStringLiteral("Tolerance:")),
      txt_tolerance(Frame1, QStringLiteral("2")),
      Label2(Frame1, QStringLiteral("degrees")),
      chk_alignments(Frame1, QStringLiteral("Find alignments")),
      Label3(Frame1, QStringLiteral("Find planets in a line from the")),
      chk_alignments_3(Frame1, QStringLiteral("Only record alignments of three or more planets")),
      opt_earth(Frame1, QStringLiteral("Earth")),
      opt_sun(Frame1, QStringLiteral("Sun")),
      chk_both_sides(Frame1, QStringLiteral("Find planets aligned on both sides at once")),
      chk_draw_lines(Frame1, QStringLiteral("Draw lines between aligned planets")),
      HScroll1(Frame1, Qt::Horizontal),
      lbl_date(Frame1, QStringLiteral("Date")),
      Text1(Frame1, QStringLiteral("Text1")),
      btn_start(Frame1, QStringLiteral("Start/Stop")),
      btn_alignment(Frame1, QStringLiteral("Search for Alignments on Date Shown")),
      btn_clear_list(Frame1, QStringLiteral("Clear Alignments List"))
{
    List1.Move(75, 2520, 5295, 4935);
    Frame1.Move(75, 0, 5295, 2415);
    Label1.Move(2640, 240, 855, 255);
    txt_tolerance.Move(3480, 200, 495, 285);
    Label2.Move(4080, 240, 615, 255);
    chk_alignments.Move(120, 240, 1695, 255);
    Label3.Move(2640, 525, 2055, 255);
    chk_alignments_3.Move(120, 600, 2055, 375);
    opt_earth.Move(2880, 765, 735, 255);
    opt_earth.setValue(true);
    opt_sun.Move(3840, 765, 615, 255);
    chk_both_sides.Move(120, 1080, 1935, 375);
    chk_draw_lines.Move(2640, 1080, 2295, 375);
    chk_draw_lines.setValue(1);
    HScroll1.Move(120, 1560, 1630, 255);
    HScroll1.setMin(static_cast<int>(orbital_model::min_day_number));
    HScroll1.setMax(static_cast<int>(orbital_model::max_day_number));
    HScroll1.setSmallChange(1);
    HScroll1.setLargeChange(7);
    lbl_date.Move(1920, 1600, 375, 285);
    Text1.Move(2400, 1560, 1200, 288);
    btn_start.Move(3720, 1560, 1215, 288);
    btn_alignment.Move(120, 1920, 2895, 315);
    btn_clear_list.Move(3240, 1920, 1695, 315);
    const float border = forms::to_twips(Form::frame_margins().top() + Form::frame_margins().bottom());
    Move(0, 0, 5505 + forms::to_twips(Form::frame_margins().left() + Form::frame_margins().right()), 7545 + border);
}
