/*
 * Runs the print preview for a captured area. On load, or on each new request, it copies the area
 * from the device context in GENERAL::print_request into Picture2, puts the picture to print on
 * the clipboard and calls Setup_calc. Setup_calc passes the checkboxes, texts, sheet size and
 * object size to page_setup_calc::calculate, writes the results into GENERAL::page_layout and
 * paints the clipboard picture into the preview box. Each handler changes one input and
 * recalculates. Print paints the clipboard picture on the current printer and closes the window
 * once the document has printed.
 */
#include "info_print/page_setup.h"

#include "forms/app.h"
#include "info_print/page_setup_calc.h"
#include "info_print/print_request.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/window_copy.h"
#include "shared/general.h"

#include <QResizeEvent>
#include <cmath>

using forms::DoEvents;
using forms::Screen::setMousePointer;
using GENERAL::print_request;

// ---- UpDown

UpDown::UpDown(QWidget& parent) : forms::Control<QWidget>(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // Holding an arrow repeats its click, and each click is one step.
        b->setAutoRepeat(true);
        // The arrows take no focus, so a click leaves the focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(up_, &QToolButton::clicked, this, [this] {
        if (UpClick) UpClick();
    });
    QObject::connect(down_, &QToolButton::clicked, this, [this] {
        if (DownClick) DownClick();
    });
}

void UpDown::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // With an odd height the lower arrow gets the extra pixel: a height of 19 gives 9 above and 10
    // below.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// ---- The window

Page_Setup::Page_Setup()
    : forms::Form(QStringLiteral("Page Setup")),
      Picture1(client()),
      Combo1(client(), false),
      optOrientation_0(client(), QStringLiteral("Portrait")),
      optOrientation_1(client(), QStringLiteral("Landscape")),
      Label1(client(), QStringLiteral("Print Scale")),
      txt_percent(client(), QStringLiteral("100")),
      Label2(client(), QStringLiteral("%")),
      btn_apply(client(), QStringLiteral("Apply")),
      Label3(client(), QStringLiteral("Top Margin")),
      txt_top_margin(client(), QStringLiteral("0.00")),
      UpDown_top_margin(client()),
      Label4(client(), QStringLiteral("Left Margin")),
      txt_left_margin(client(), QStringLiteral("0.00")),
      UpDown_left_margin(client()),
      chk_full_width(client(), QStringLiteral("Fit to Page")),
      chk_center(client(), QStringLiteral("Center on Page")),
      btn_set_printer(client(), QStringLiteral("Printer Setup")),
      btn_print(client(), QStringLiteral("Print")),
      Command2(client(), QStringLiteral("Cancel"))
{
    design();
    wire_handlers();
}

void Page_Setup::design()
{
    // Only Picture1 gets its place here; the other controls get their sizes with a zero position,
    // and Form_Resize places them.
    Picture1.Move(75, 75, 3765, 4785);
    Picture1.setBackColor(forms::rgb(255, 255, 255));
    Picture1.setAutoRedraw(true);
    Combo1.Move(0, 0, 2355, 315);
    optOrientation_0.Move(0, 0, 852, 192);
    optOrientation_1.Move(0, 0, 1092, 192);
    Label1.Move(0, 0, 855, 255);
    txt_percent.Move(0, 0, 612, 288);
    Label2.Move(0, 0, 255, 255);
    btn_apply.Move(0, 0, 1755, 375);
    Label3.Move(0, 0, 855, 255);
    txt_top_margin.Move(0, 0, 612, 288);
    UpDown_top_margin.Move(0, 0, 195, 285);
    Label4.Move(0, 0, 855, 255);
    txt_left_margin.Move(0, 0, 612, 288);
    UpDown_left_margin.Move(0, 0, 195, 285);
    chk_full_width.Move(0, 0, 1755, 195);
    chk_center.Move(0, 0, 1755, 255);
    btn_set_printer.Move(0, 0, 1455, 375);
    btn_print.Move(0, 0, 615, 372);
    Command2.Move(0, 0, 735, 372);
    for (forms::Label* l : {&Label1, &Label2, &Label3, &Label4}) l->setBackStyle(0);

    // The window and its controls carry separate help contexts.
    setHelpContextID(1000);
    for (QWidget* w : std::initializer_list<QWidget*>{&Combo1, &optOrientation_0, &optOrientation_1, &txt_percent,
                                                      &btn_apply, &txt_top_margin, &UpDown_top_margin,
                                                      &txt_left_margin, &UpDown_left_margin, &chk_full_width,
                                                      &chk_center, &btn_set_printer, &btn_print, &Command2})
        w->setProperty(forms::help_context_property, 1034);

    // A client area of 7020 x 5265, centred on the screen.
    setDesignClientSize(7020, 5265);
    // Halves are rounded to even. Example: a screen 19200 wide and a window 7141 wide give 12059 /
    // 2 = 6029.5, which becomes 6030.
    setLeft(static_cast<float>(forms::round_even((forms::Screen::Width() - Width()) / 2)));
    setTop(static_cast<float>(forms::round_even((forms::Screen::Height() - Height()) / 2)));
}

void Page_Setup::wire_handlers()
{
    Combo1.Click = [this] { Combo1_Click(); };
    optOrientation_0.Click = [this] { optOrientation_Click(); };
    optOrientation_1.Click = [this] { optOrientation_Click(); };
    btn_set_printer.Click = [this] { btn_set_printer_Click(); };
    chk_center.Click = [this] { chk_center_Click(); };
    chk_full_width.Click = [this] { chk_full_width_Click(); };
    txt_top_margin.KeyPress = [this](int& k) { txt_top_margin_KeyPress(k); };
    txt_left_margin.KeyPress = [this](int& k) { txt_left_margin_KeyPress(k); };
    txt_percent.KeyPress = [this](int& k) { txt_percent_KeyPress(k); };
    UpDown_top_margin.DownClick = [this] { UpDown_top_margin_DownClick(); };
    UpDown_top_margin.UpClick = [this] { UpDown_top_margin_UpClick(); };
    UpDown_left_margin.DownClick = [this] { UpDown_left_margin_DownClick(); };
    UpDown_left_margin.UpClick = [this] { UpDown_left_margin_UpClick(); };
    btn_apply.Click = [this] { btn_apply_Click(); };
    btn_print.Click = [this] { btn_print_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

// ---- Opening

void Page_Setup::Form_Load()
{
    // Each load starts the stored margins at zero.
    page_top_margin = page_left_margin = 0;
    // A failed copy or clipboard step leaves the window unprepared. The printer list, the
    // orientation and the preview stay unset, and Form_Resize does not recalculate.
    if (!copy_and_hand_over()) {
        setMousePointer(forms::vbDefault);
        return;
    }

    prepared_ = true;
    // The current printer's entry is selected by the window itself, which is no choice of the user's.
    listing_printers_ = true;
    Combo1.Clear();
    for (const QString& name : platform::Printers()) Combo1.AddItem(name);
    platform::Printer& printer = platform::current_printer();
    // findText gives -1 when the printer's name is not in the list, which leaves no entry
    // selected.
    Combo1.setCurrentIndex(Combo1.findText(printer.DeviceName()));
    listing_printers_ = false;

    // Orientation 2 checks Landscape and any other value checks Portrait, matching the 1 and 2
    // that Combo1_Click and optOrientation_Click write.
    if (printer.Orientation() == 2)
        optOrientation_1.setValue(true);
    else
        optOrientation_0.setValue(true);

    // The window is shown and its events run before the calculation; any resize among those events
    // already recalculates, because prepared_ is set.
    Show();
    DoEvents();
    Setup_calc();
}

void Page_Setup::take_request()
{
    // An open window takes the new request with a fresh copy, a fresh clipboard picture and a new
    // calculation; the printer list and orientation stay as they were.
    if (copy_and_hand_over()) Setup_calc();
    setMousePointer(forms::vbDefault);
}

bool Page_Setup::copy_and_hand_over()
{
    // Picture2 takes the size of the object to print.
    const int width_px = static_cast<int>(forms::round_even(print_request.print_width_twips / 15));
    const int height_px = static_cast<int>(forms::round_even(print_request.print_height_twips / 15));
    DoEvents();
    const QImage copied = platform::BitBlt(print_request.print_hdc, print_request.print_src_x,
                                           print_request.print_src_y, print_request.print_width_px,
                                           print_request.print_height_px);
    // The source device context is released right after the copy, whether or not the copy
    // succeeded.
    platform::ReleaseDC(print_request.print_hwnd, print_request.print_hdc);
    // The copy is cut to the object's size, at least 1 x 1 pixel; a failed copy leaves Picture2
    // null.
    Picture2 = copied.isNull() ? QImage() : copied.copy(0, 0, std::max(1, width_px), std::max(1, height_px));
    DoEvents();

    // One start time serves both clipboard steps, so the 20-second limit covers clearing and
    // setting together.
    double start = platform::time_of_day();
    const QString timed_out = QStringLiteral("Form load timed out, waiting for the clipboard.");
    platform::Clipboard& board = platform::clipboard();
    if (!on_clipboard([&] { return board.clear(); }, start, timed_out)) return false;
    DoEvents();
    // When the source is "picture", the clipboard gets requested_picture() instead of the screen
    // copy.
    const QImage picture = print_request.print_source == QLatin1String("picture") ? requested_picture() : Picture2;
    if (!on_clipboard([&] { return board.set_picture(picture); }, start, timed_out)) return false;
    DoEvents();
    return true;
}

bool Page_Setup::on_clipboard(const std::function<bool()>& step, double& start, const QString& timeout_message)
{
    // Retries the step, running events between tries, until it succeeds or 20 seconds have passed
    // since start. On timeout it shows the message with the seconds waited and returns false.
    while (!step()) {
        const double now = platform::time_of_day();
        // Past midnight the clock starts again from 0.
        if (now < start) start = now;
        const double passed = now - start;
        if (passed >= 20) {
            platform::MsgBox(timeout_message + QStringLiteral("\n(") + QString::number(passed, 'f', 2) +
                             QStringLiteral(" seconds)"));
            return false;
        }
        DoEvents();
    }
    return true;
}

std::optional<QImage> Page_Setup::picture_from_clipboard(const QString& timeout_message)
{
    std::optional<QImage> picture;
    double start = platform::time_of_day();
    if (!on_clipboard(
            [&] {
                // Each try reads the clipboard again; nothing readable yet means another try.
                picture = platform::clipboard().picture();
                return picture.has_value();
            },
            start, timeout_message))
        return std::nullopt;
    // Another program has put something else on the clipboard: the window's own copy stands in.
    if (picture->isNull())
        picture = print_request.print_source == QLatin1String("picture") ? requested_picture() : Picture2;
    return picture;
}

// ---- Layout

void Page_Setup::Form_Resize()
{
    if (WindowState() == 1) return;
    const float border = Height() - ScaleHeight();
    // Each snap back returns at once, since the size change lays the window out again at the
    // corrected size.
    if (ScaleHeight() < 4500) {
        setHeight(border + 4500);
        return;
    }
    if (Width() < 6000) {
        setWidth(6000);
        return;
    }
    const float sw = ScaleWidth(), sh = ScaleHeight();
    // col is how far the right-hand column moves from its design place. Example: ScaleWidth 7020
    // gives a col of 1020, which puts the chooser at 4020. Landscape adds 500, widening the
    // preview.
    float col = sw - 6000;
    if (!optOrientation_0.Value()) col += 500;

    // bottom gives a control's lower edge, and each row starts 75 below the row above it.
    const auto bottom = [](const auto& c) { return c.Top() + c.Height(); };
    Combo1.Move(col + 3000, 75, Combo1.Width(), Combo1.Height());
    optOrientation_0.Move(col + 3000, bottom(Combo1) + 75, optOrientation_0.Width(), optOrientation_0.Height());
    optOrientation_1.Move(col + 3000, bottom(optOrientation_0) + 75, optOrientation_1.Width(),
                          optOrientation_1.Height());
    txt_percent.Move(col + 4560, bottom(optOrientation_1) + 75, txt_percent.Width(), txt_percent.Height());
    // Each label sits at col + 3600, a little below its box's top edge, with the box to its right.
    Label1.Move(col + 3600, txt_percent.Top() + 45, Label1.Width(), Label1.Height());
    Label2.Move(col + 5230, Label1.Top(), Label2.Width(), Label2.Height());
    btn_apply.Move(col + 3600, bottom(txt_percent) + 75, btn_apply.Width(), btn_apply.Height());
    txt_top_margin.Move(col + 4560, bottom(btn_apply) + 75, txt_top_margin.Width(), txt_top_margin.Height());
    Label3.Move(col + 3600, txt_top_margin.Top() + 60, Label3.Width(), Label3.Height());
    UpDown_top_margin.Move(col + 5160, txt_top_margin.Top(), UpDown_top_margin.Width(), UpDown_top_margin.Height());
    txt_left_margin.Move(col + 4560, bottom(txt_top_margin) + 75, txt_left_margin.Width(), txt_left_margin.Height());
    Label4.Move(col + 3600, txt_left_margin.Top() + 60, Label4.Width(), Label4.Height());
    UpDown_left_margin.Move(col + 5160, txt_left_margin.Top(), UpDown_left_margin.Width(),
                            UpDown_left_margin.Height());
    chk_full_width.Move(col + 3000, bottom(txt_left_margin) + 75, chk_full_width.Width(), chk_full_width.Height());
    chk_center.Move(col + 3000, bottom(chk_full_width) + 75, chk_center.Width(), chk_center.Height());

    // The buttons anchor to the bottom-right corner. Example: with sw 7020, Cancel's left is 6210
    // and Print's is 5520. Printer Setup spans 1425, so its left is also 5520, above them.
    const float button_top = sh - 75 - btn_set_printer.Height();
    Command2.Move(sw - 75 - Command2.Width(), button_top, Command2.Width(), Command2.Height());
    btn_print.Move(Command2.Left() - 75 - btn_print.Width(), button_top, btn_print.Width(), btn_print.Height());
    const float span = Command2.Width() + 75 + btn_print.Width();
    btn_set_printer.Move(sw - 75 - span, Command2.Top() - 75 - btn_set_printer.Height(), span,
                         btn_set_printer.Height());

    const platform::Printer& printer = platform::current_printer();
    const double sheet_width = std::round(printer.Width()), sheet_height = std::round(printer.Height());
    // The preview keeps the sheet's proportions, at whichever scale fits both the width (col +
    // 2850) and the height (sh - 150). Example: 3870 / 12240 = 0.316 is below 5115 / 15840 =
    // 0.323, so a 12240 x 15840 sheet shows as 3870 x 5008.
    const double by_width = (col + 2850) / sheet_width, by_height = (sh - 150) / sheet_height;
    const double ratio = by_width <= by_height ? by_width : by_height;
    Picture1.Move(75, 75, static_cast<float>(sheet_width * ratio), static_cast<float>(sheet_height * ratio));
    // Before a load has prepared the window, the layout runs without recalculating.
    if (prepared_) Setup_calc();
}

// ---- The page calculation and the preview

void Page_Setup::Setup_calc()
{
    const platform::Printer& printer = platform::current_printer();
    page_setup_calc::Inputs in;
    in.fit_to_page = chk_full_width.Value() == 1;
    in.center = chk_center.Value() == 1;
    in.percent_text = txt_percent.Text();
    in.top_margin_text = txt_top_margin.Text();
    in.left_margin_text = txt_left_margin.Text();
    // The sheet size is rounded to whole units, and the preview's scale below divides by these
    // values.
    in.sheet_width = static_cast<int>(std::lround(printer.Width()));
    in.sheet_height = static_cast<int>(std::lround(printer.Height()));
    in.print_width_twips = print_request.print_width_twips;
    in.print_height_twips = print_request.print_height_twips;
    const page_setup_calc::Result r = page_setup_calc::calculate(in);

    txt_percent.setEnabled(r.percent_enabled);
    txt_top_margin.setEnabled(r.top_margin_enabled);
    UpDown_top_margin.setEnabled(r.top_margin_enabled);
    txt_left_margin.setEnabled(r.left_margin_enabled);
    UpDown_left_margin.setEnabled(r.left_margin_enabled);
    setMousePointer(forms::vbHourglass);
    // The percent box is rewritten only when the calculation returns a percent text.
    if (r.percent_text) txt_percent.setText(*r.percent_text);

    PageLayout& out = GENERAL::page_layout;
    out.print_scale_pct = r.print_scale_pct;
    out.object_width = r.object_width;
    out.object_height = r.object_height;
    out.page_image_width = r.page_image_width;
    out.page_image_height = r.page_image_height;
    // An incomplete result updates the scale and sizes but keeps the previous margins and image
    // position, and the preview is not redrawn.
    if (!r.complete) {
        setMousePointer(forms::vbDefault);
        return;
    }
    page_top_margin = r.page_top_margin;
    page_left_margin = r.page_left_margin;
    out.page_image_x = r.page_image_x;
    out.page_image_y = r.page_image_y;

    // The preview: the whole sheet drawn into the box, the image where it will print.
    Picture1.Cls();
    // A clipboard timeout or a null picture leaves the preview cleared.
    const auto picture = picture_from_clipboard(QStringLiteral("Setup calc timed out, waiting for the clipboard."));
    if (picture && !picture->isNull()) {
        // kx and ky map sheet units to the box's scale, so the image sits in the box where it will
        // sit on the sheet. Example: a box 3870 wide and a sheet 12240 wide give a kx of about
        // 0.316, so an x of 720 becomes 228.
        const double kx = Picture1.ScaleWidth() / in.sheet_width, ky = Picture1.ScaleHeight() / in.sheet_height;
        Picture1.PaintPicture(*picture, static_cast<float>(out.page_image_x * kx),
                              static_cast<float>(out.page_image_y * ky), static_cast<float>(out.page_image_width * kx),
                              static_cast<float>(out.page_image_height * ky));
    }
    setMousePointer(forms::vbDefault);
}

// ---- Handlers

void Page_Setup::Combo1_Click()
{
    if (listing_printers_) return;
    platform::set_current_printer(Combo1.Text());
    // The newly chosen printer takes the window's orientation: 1 for Portrait, 2 for Landscape.
    platform::current_printer().setOrientation(optOrientation_0.Value() ? 1 : 2);
    Setup_calc();
}

void Page_Setup::optOrientation_Click()
{
    platform::current_printer().setOrientation(optOrientation_0.Value() ? 1 : 2);
    // The orientation changes the sheet's proportions. Events run first, then Form_Resize moves
    // the column, resizes the preview box and recalculates.
    DoEvents();
    Form_Resize();
}

void Page_Setup::btn_set_printer_Click() { printer_setup(); }

void Page_Setup::printer_setup()
{
    platform::print_dialogs().printer_setup(platform::current_printer().device(), QStringLiteral("Printer Setup"));
    // The calculation reads whatever printer settings the dialog left.
    Setup_calc();
}

void Page_Setup::chk_center_Click()
{
    // Only the margin texts are reset here; the stored margins follow from the calculation's
    // result.
    if (chk_center.Value() == 1) {
        txt_top_margin.setText(QStringLiteral("0.00"));
        txt_left_margin.setText(QStringLiteral("0.00"));
    }
    Setup_calc();
}

void Page_Setup::chk_full_width_Click()
{
    if (chk_full_width.Value() == 1) {
        txt_top_margin.setText(QStringLiteral("0.00"));
        txt_left_margin.setText(QStringLiteral("0.00"));
    } else {
        // Turning Fit to Page off brings the scale back to 100.
        txt_percent.setText(QStringLiteral("100"));
    }
    Setup_calc();
}

void Page_Setup::margin_entered(forms::TextBox& box, std::int16_t& margin)
{
    // A text that margin_twips accepts becomes the stored margin. Any other text brings up the
    // message and writes the last accepted margin back into the box. Either way the layout is
    // recalculated.
    if (const auto twips = page_setup_calc::margin_twips(box.Text())) {
        margin = *twips;
    } else {
        platform::MsgBox(QStringLiteral("A margin must be between -22.75 and 22.75 inches."));
        box.setText(page_setup_calc::margin_text(margin));
    }
    Setup_calc();
}

void Page_Setup::txt_top_margin_KeyPress(int& key_ascii)
{
    // Only Enter (13) commits the value; it is set to 0 so the box does nothing more with it, and
    // every other key passes through.
    if (key_ascii != 13) return;
    key_ascii = 0;
    margin_entered(txt_top_margin, page_top_margin);
}

void Page_Setup::txt_left_margin_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    key_ascii = 0;
    margin_entered(txt_left_margin, page_left_margin);
}

void Page_Setup::txt_percent_KeyPress(int& key_ascii)
{
    if (key_ascii != 13) return;
    key_ascii = 0;
    // The typed percent goes straight into the page layout before the calculation runs.
    GENERAL::page_layout.print_scale_pct = static_cast<float>(forms::Val(txt_percent.Text()));
    Setup_calc();
}

void Page_Setup::spin(forms::TextBox& box, std::int16_t& margin, bool up)
{
    // margin_up and margin_down give the text one step on; a step out of range puts the stored
    // margin back into the box.
    const QString next = up ? page_setup_calc::margin_up(box.Text()) : page_setup_calc::margin_down(box.Text());
    // The arrows go no further than a margin can, without a message.
    if (const auto twips = page_setup_calc::margin_twips(next)) {
        box.setText(next);
        margin = *twips;
    } else {
        box.setText(page_setup_calc::margin_text(margin));
    }
    Setup_calc();
}

void Page_Setup::UpDown_top_margin_DownClick() { spin(txt_top_margin, page_top_margin, false); }
void Page_Setup::UpDown_top_margin_UpClick() { spin(txt_top_margin, page_top_margin, true); }
void Page_Setup::UpDown_left_margin_DownClick() { spin(txt_left_margin, page_left_margin, false); }
void Page_Setup::UpDown_left_margin_UpClick() { spin(txt_left_margin, page_left_margin, true); }

void Page_Setup::btn_apply_Click() { Setup_calc(); }

void Page_Setup::btn_print_Click()
{
    // The calculation runs first, so page_layout matches the current settings. A clipboard timeout
    // stops here without ending the document.
    Setup_calc();
    const auto picture = picture_from_clipboard(QStringLiteral("Print timed out, waiting for the clipboard."));
    if (!picture) return;
    platform::Printer& printer = platform::current_printer();
    const PageLayout& at = GENERAL::page_layout;
    // The picture prints from the computed top-left at 94% of the computed size. Example: a width
    // of 9000 prints as 8460.
    printer.PaintPicture(*picture, at.page_image_x, at.page_image_y, at.page_image_width * 0.94,
                         at.page_image_height * 0.94);
    // A print that did not happen leaves the window open, to try again or cancel.
    if (!printer.EndDoc()) return;
    DoEvents();
    // After a successful print, events run and the window unloads.
    Unload();
}

void Page_Setup::Command2_Click() { Unload(); }

// ---- Showing

void show_page_setup()
{
    // An open window takes the new request and comes to the front; otherwise the window from
    // forms::form is shown and activated.
    if (Page_Setup* open = forms::loaded<Page_Setup>()) {
        open->take_request();
        open->Show();
        open->raise();
        open->activateWindow();
        return;
    }
    Page_Setup& window = forms::form<Page_Setup>();
    window.Show();
    window.activateWindow();
}
