/*
 * Builds and runs the information window. The constructor sets the design geometry in twips and
 * wires the chooser and buttons. Form_Load fills the chooser and shows the body named by
 * GENERAL::info_body. Form_Resize keeps the picture a centred square above a row holding the
 * chooser and buttons, with the text filling the rest. Picking an entry maps its label to a body
 * name, stores it in GENERAL::info_body and calls load_body_info, which reaches that body's
 * holders through member pointers and decodes them fresh; closing only hides the window until the
 * program closes.
 */
#include "info_print/frm_info.h"

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "shared/general.h"

#include <QFontMetricsF>

namespace {

// The chooser indents the Moon's entry with spaces, and this exact label is matched to turn it
// back into the body name.
const QString earth_moon_entry = QStringLiteral("   Earth's Moon");

}  // namespace

frm_info::frm_info()
    : forms::Form(QStringLiteral("Information")),
      Text1(client(), QStringLiteral("Text1\r\n")),
      Combo1(client(), true),
      btn_print(client(), QStringLiteral("Print Picture")),
      btn_print_text(client(), QStringLiteral("Print Text")),
      Image1(client()),
      txt_sun(QStringLiteral(":/info/sun.txt")),
      txt_pluto(QStringLiteral(":/info/pluto.txt")),
      txt_neptune(QStringLiteral(":/info/neptune.txt")),
      txt_uranus(QStringLiteral(":/info/uranus.txt")),
      txt_saturn(QStringLiteral(":/info/saturn.txt")),
      txt_jupiter(QStringLiteral(":/info/jupiter.txt")),
      txt_mars(QStringLiteral(":/info/mars.txt")),
      txt_moon(QStringLiteral(":/info/moon.txt")),
      txt_earth(QStringLiteral(":/info/earth.txt")),
      txt_venus(QStringLiteral(":/info/venus.txt")),
      txt_mercury(QStringLiteral(":/info/mercury.txt")),
      pic_mercury(QStringLiteral(":/info/mercury.jpg")),
      pic_venus(QStringLiteral(":/info/venus.jpg")),
      pic_mars(QStringLiteral(":/info/mars.jpg")),
      pic_earth(QStringLiteral(":/info/earth.jpg")),
      pic_saturn(QStringLiteral(":/info/saturn.jpg")),
      pic_jupiter(QStringLiteral(":/info/jupiter.jpg")),
      pic_neptune(QStringLiteral(":/info/neptune.jpg")),
      pic_uranus(QStringLiteral(":/info/uranus.jpg")),
      pic_pluto(QStringLiteral(":/info/pluto.jpg")),
      pic_sun(QStringLiteral(":/info/sun.jpg")),
      pic_moon(QStringLiteral(":/info/moon.jpg"))
{
    // Design geometry; the layout redoes it whenever the window is sized.
    Move(0, 0, 6010, 8075);
    Image1.Move(900, 75, 4200, 4200);
    Image1.setStretch(true);
    Image1.name = QStringLiteral("Image1");
    Combo1.Move(75, 4350, 1695, 315);
    btn_print.Move(3300, 4350, 1155, 315);
    btn_print_text.Move(4530, 4350, 1155, 315);
    Text1.Move(75, 4740, 4215, 1035);
    Text1.setLocked(true);
    // The stop is measured from the box's font as it stands at this point; if the font changes
    // later, the stop would need measuring again.
    Text1.setTabStopDistance(body_data::fact_tab_stop(QFontMetricsF(Text1.font())));
    // Help context 1087 goes to the four controls that take the focus; the picture gets none.
    for (QWidget* w : std::initializer_list<QWidget*>{&Text1, &Combo1, &btn_print, &btn_print_text})
        w->setProperty(forms::help_context_property, 1087);
    btn_print.Click = [this] { btn_print_Click(); };
    btn_print_text.Click = [this] { btn_print_text_Click(); };
    Combo1.setText(QStringLiteral("Combo1"));
    // A name typed into the field shows nothing until an entry is picked from
    // the list: no completion, and no pick when the typing ends.
    Combo1.setCompleter(nullptr);
    QObject::disconnect(Combo1.lineEdit(), &QLineEdit::editingFinished, &Combo1, nullptr);
    Combo1.Click = [this] { Combo1_Click(); };
}

void frm_info::apply_tool_tips()
{
    const bool on = forms::form<frmSolar>().mnu_tooltip.Checked();
    // tip gives the text while the mark is on and an empty string while it is off.
    const auto tip = [on](const char* text) { return on ? QString::fromLatin1(text) : QString(); };
    Image1.setToolTipText(QLatin1Char(' ') + GENERAL::info_body);
    Text1.setToolTipText(on ? QStringLiteral(" A short summary about ") + GENERAL::info_body : QString());
    Combo1.setToolTipText(tip(" Click to change the object to get info about"));
    btn_print.setToolTipText(tip(" Click to print the picture above"));
    btn_print_text.setToolTipText(tip(" Click to print the summary below"));
}

void frm_info::Form_Load()
{
    apply_tool_tips();
    // Size and centring are set again at load, in twips, against the screen. Example: on a screen
    // 19200 wide, the left edge is (19200 - 6010) / 2 = 6595.
    setHeight(8075);
    setWidth(6010);
    setLeft((forms::Screen::Width() - Width()) / 2);
    setTop((forms::Screen::Height() - Height()) / 2);
    for (const char* entry : {"Sun", "Mercury", "Venus", "Earth", "   Earth's Moon", "Mars", "Jupiter", "Saturn",
                              "Uranus", "Neptune", "Pluto"})
        Combo1.AddItem(QString::fromLatin1(entry));
    Combo1.setText(GENERAL::info_body);
    forms::Screen::setMousePointer(forms::vbDefault);
    forms::form<frmSolar>().lbl_loading_images.setVisible(false);
    // Pending events run before info_loaded is set, so the loading label's hiding takes effect
    // first.
    forms::DoEvents();
    GENERAL::info_loaded = true;
}

// Each activation puts GENERAL::info_body back into the field, so the field follows it however it
// was last set.
void frm_info::Form_Activate() { Combo1.setText(GENERAL::info_body); }

void frm_info::Form_Resize()
{
    if (WindowState() == 1) return;
    // border is the height outside the client area, so the minimum of 7000 applies to the client
    // height. Example: Height 8075 and ScaleHeight 7655 give a border of 420 and a minimum height
    // of 7420.
    const float border = Height() - ScaleHeight();
    // Each snap back lays the window out again before this pass goes on.
    if (Width() < 5000) setWidth(5000);
    if (Height() < border + 7000) setHeight(border + 7000);
    // Above the text: 75, the picture, 75, the row of 315, 75, then the text's 1035 and 75.
    const float tall = ScaleHeight() - 1650;
    const float wide = ScaleWidth() - 150;
    const float side = tall <= wide ? tall : wide;
    Image1.setWidth(side);
    Image1.setHeight(side);
    Image1.setTop(75);
    Image1.setLeft((ScaleWidth() - side) / 2);
    Combo1.setLeft(75);
    Combo1.setTop(Image1.Top() + side + 75);
    // The chooser takes what the two buttons and four gaps of 75 leave. Example: 5860 - 300 - 1155
    // - 1155 = 3250.
    Combo1.setWidth(ScaleWidth() - 300 - btn_print_text.Width() - btn_print.Width());
    btn_print.setTop(Combo1.Top());
    btn_print.setLeft(Combo1.Left() + Combo1.Width() + 75);
    btn_print_text.setTop(Combo1.Top());
    btn_print_text.setLeft(btn_print.Left() + btn_print.Width() + 75);
    Text1.setLeft(75);
    Text1.setTop(Combo1.Top() + Combo1.Height() + 75);
    // The text box fills the height down to a 75 margin, so it is the part that grows with the
    // window.
    Text1.setHeight(ScaleHeight() - Text1.Top() - 75);
    Text1.setWidth(ScaleWidth() - 150);
}

void frm_info::Form_Unload(int& cancel)
{
    // Hide comes first, so the window disappears even when cancel keeps it loaded.
    Hide();
    // Closing only hides the window while the program lives: the next request shows it again.
    if (!GENERAL::app_closing) cancel = 1;
}

void frm_info::Combo1_Click()
{
    // The name is the label of the list entry at the current index, not the field's typed text.
    QString picked = Combo1.List(Combo1.ListIndex());
    // Labels become the body names that load_body_info's table uses; for example, "Sun" becomes
    // "The Sun".
    if (picked == earth_moon_entry) picked = QStringLiteral("Earth's Moon");
    if (picked == QLatin1String("Sun")) picked = QStringLiteral("The Sun");
    GENERAL::info_body = picked;
    GENERAL::load_body_info();
}

void GENERAL::load_body_info()
{
    frm_info& info = forms::form<frm_info>();
    info.setCaption(QStringLiteral("Information about ") + info_body);
    info.Image1.setToolTipText(QLatin1Char(' ') + info_body);
    if (forms::form<frmSolar>().mnu_tooltip.Checked())
        info.Text1.setToolTipText(QStringLiteral(" A short summary about ") + info_body);
    // The picture stays hidden while its image changes, and it is shown again after the loop even
    // when no body matched.
    info.Image1.setVisible(false);
    struct Body {
        const char* name;
        // Member pointers let the one static table reach the holders of the window that
        // form<frm_info> returns.
        body_data::PictureHolder frm_info::*picture;
        body_data::TextHolder frm_info::*text;
    };
    // Names must match info_body exactly; a name with no entry leaves the previous picture and
    // text in place.
    static const Body bodies[] = {
        {"Mercury", &frm_info::pic_mercury, &frm_info::txt_mercury},
        {"Venus", &frm_info::pic_venus, &frm_info::txt_venus},
        {"Earth", &frm_info::pic_earth, &frm_info::txt_earth},
        {"Earth's Moon", &frm_info::pic_moon, &frm_info::txt_moon},
        {"Mars", &frm_info::pic_mars, &frm_info::txt_mars},
        {"Jupiter", &frm_info::pic_jupiter, &frm_info::txt_jupiter},
        {"Saturn", &frm_info::pic_saturn, &frm_info::txt_saturn},
        {"Uranus", &frm_info::pic_uranus, &frm_info::txt_uranus},
        {"Neptune", &frm_info::pic_neptune, &frm_info::txt_neptune},
        {"Pluto", &frm_info::pic_pluto, &frm_info::txt_pluto},
        {"The Sun", &frm_info::pic_sun, &frm_info::txt_sun},
    };
    for (const Body& b : bodies) {
        if (info_body != QLatin1String(b.name)) continue;
        // The old picture goes before the new one is decoded: two large
        // pictures at once would double the peak.
        info.Image1.setPicture(QImage());
        info.Image1.setPicture((info.*b.picture).Picture());
        // The text holder gives lines ending in CR LF, which setText turns into plain lines for
        // the box.
        info.Text1.setText((info.*b.text).Text());
    }
    info.Image1.setVisible(true);
    info.Image1.setToolTipText(info_body);
    forms::Screen::setMousePointer(forms::vbDefault);
}
