// Printing a window: the main window's and the moons window's requests, the
// hidden switch, the page setup window's controls, its preview and the print.

#include "info_print/page_setup.h"
#include "main_window/frm_solar.h"
#include "main_window/menu_driver.h"
#include "moons/frm_moonsjup.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/window_copy.h"
#include "shared/general.h"
#include "support/design.h"
#include "support/main_window.h"
#include "support/pdf_printing.h"
#include "info_print/pdf_pages.h"
#include "support/warnings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using test_support::start_main_window;

namespace {

// A clipboard of the test's own that another program can hold open.
class BusyClipboard final : public platform::Clipboard {
public:
    // Installs this board as the clipboard that platform::clipboard() returns for as long as the
    // object lives; the destructor sets nullptr again, so each test's board stays scoped to that
    // test.
    BusyClipboard() { platform::set_clipboard(this); }
    ~BusyClipboard() override { platform::set_clipboard(nullptr); }
    // While busy is true, && short-circuits, so clear and set_picture return false and leave held
    // alone; otherwise the comma expression stores the image (an empty one for clear) and yields
    // true.
    bool clear() override { return !busy && (held = QImage(), true); }
    bool set_picture(const QImage& p) override { return !busy && (held = p, true); }
    // A busy board answers with nullopt, the caller's sign that the clipboard could not be opened;
    // a free one returns whatever held is, which may be a null image after clear.
    std::optional<QImage> picture() override
    {
        if (busy) return std::nullopt;
        return held;
    }
    // Starts busy, so a new board refuses every call until the test sets busy to false.
    bool busy = true;
    QImage held;
};

// Selecting all first makes keyClicks replace the box's whole text rather than add to it; the
// Return that follows is what makes the page setup window act on the value, as the margin tests
// show typing alone changes nothing.
void type_and_enter(forms::TextBox& box, const QString& text)
{
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Return);
}

// A click on a check box's indicator, where it takes clicks.
void click_check_box(forms::CheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2)); }

// Sends the double-clicks to the main window's client area at the label's centre, not to the label
// widget, so whatever handles double-clicks at that point of the client receives them.
void double_click(frmSolar& f, const forms::Label& label, int times)
{
    // Label positions are in twips and the code turns them into pixels by dividing by 15; for
    // example Left 600 and Width 900 give x = qRound((600 + 450) / 15) = 70.
    const QPoint at(qRound((label.Left() + label.Width() / 2) / 15), qRound((label.Top() + label.Height() / 2) / 15));
    for (int i = 0; i < times; ++i) QTest::mouseDClick(&f.client(), Qt::LeftButton, {}, at);
}

// True when the copy shows the scale frame's area as the window shows it now, with its panel.
bool copy_shows_the_panel(const QImage& copy, frmSolar& f, const QRect& area)
{
    // The comparison is made after the print has put the panel back, so a match means the copy
    // showed the panel in that area, and a mismatch means it was hidden when the copy was taken.
    return copy.copy(area) == platform::window_copy(f).copy(area);
}

// Where the scale frame sits in a copy of the main window (frame and menu bar included).
QRect scale_frame_in_copy(frmSolar& f)
{
    // The client's origin inside f, plus the border between the frame's corner and the window's
    // corner; with the client 20 px below f's top and a border of 8 left and 31 top, this gives
    // (8, 51).
    const QPoint client = f.client().mapTo(&f, QPoint(0, 0)) + (f.geometry().topLeft() - f.frameGeometry().topLeft());
    // Frame_scales's twips position and size become pixels by dividing by 15, offset by the client
    // origin, so the rectangle is in the coordinates of a copy that includes the frame.
    return QRect(client + QPoint(qRound(f.Frame_scales.Left() / 15), qRound(f.Frame_scales.Top() / 15)),
                 QSize(qRound(f.Frame_scales.Width() / 15), qRound(f.Frame_scales.Height() / 15)));
}

// Acts on the next modal dialog from inside its own event loop, once it is
// up and active, as its user does; a dialog the act leaves open is cancelled.
class WhenModal {
public:
    // Must be constructed before the call that opens the dialog, because that call blocks in the
    // dialog's event loop and only this 5 ms timer, firing inside that loop, can act on it; it
    // acts on at most one dialog.
    explicit WhenModal(std::function<void(QWidget&)> act) : act_(std::move(act))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Only a visible QDialog counts; other modal widgets, and a dialog still being set up,
            // are ignored and polled for again.
            if (!dialog || !dialog->isVisible()) return;
            // Polling stops before the act runs, so the act's own event processing cannot re-enter
            // this handler for the same dialog.
            poll_.stop();
            if (!QTest::qWaitForWindowActive(dialog)) qWarning("modal dialog not active");
            act_(*dialog);
            // Rejecting a dialog the act left open lets the blocked call return, so a test whose
            // act fails does not hang.
            if (dialog->isVisible()) dialog->reject();
        });
        poll_.start(5);
    }

private:
    // The timeout lambda captures this; a QTimer member makes the class impossible to copy or
    // move, so that pointer stays valid while the timer can fire.
    std::function<void(QWidget&)> act_;
    QTimer poll_;
};

}  // namespace

// Each test starts the main window and opens the page setup window by Ctrl+P; the PdfPrinting
// object is made fresh before each test and dropped after it, so the messages, dialog answers and
// file names it records never carry over.
class TestPageSetup : public QObject {
    Q_OBJECT
    std::unique_ptr<test_support::PdfPrinting> printing;

    // The window is activated and waited for so that keyboard shortcuts reach it; a failed wait
    // only warns and the test goes on.
    frmSolar& start_active()
    {
        frmSolar& f = start_main_window();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) qWarning("main window not active");
        return f;
    }

    // "&Print..." by its shortcut.
    Page_Setup& print_main_window(frmSolar& f)
    {
        // Re-activation is needed because an earlier test step may have left another window
        // active, and Ctrl+P only reaches the active one.
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) qWarning("main window not active");
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        // The window is looked for right after the key press, so the print command must have
        // loaded it before keyClick returns; without it the whole run stops with qFatal.
        Page_Setup* ps = forms::loaded<Page_Setup>();
        if (!ps) qFatal("no page setup window");
        return *ps;
    }

private slots:
    // Qt Test calls init before each test function and cleanup after it, giving every test its own
    // printing set-up.
    void init() { printing = std::make_unique<test_support::PdfPrinting>(); }
    void cleanup() { printing.reset(); }

    // Checks that Ctrl+P hides the panel while copying, fills the print request from the main
    // window's size, leaves the copy on Picture2 and the clipboard, shows the window and restores
    // the panel.
    void printing_the_main_window_copies_it_without_its_panel()
    {
        frmSolar& f = start_active();
        QVERIFY(f.mnu_print.Enabled());
        // The panel: the ten controls "Hide Controls" hides.
        const auto panel_shown = [&f] {
            // Visible() on the two labels is summed as 0 or 1; the other eight use !isHidden(),
            // their own hidden flag, so the count of ten does not depend on the window being on
            // screen.
            int shown = f.lbl_min_dia.Visible() + f.lbl_speed.Visible();
            for (const QWidget* w : std::initializer_list<const QWidget*>{
                     &f.btn_moons, &f.txt_min_dia, &f.txt_step, &f.Frame_scales, &f.txt_angle, &f.txt_rotation,
                     &f.Hscroll_Rotation, &f.Vscroll_Angle})
                shown += !w->isHidden();
            return shown;
        };
        QCOMPARE(panel_shown(), 10);
        bool panel_hidden_while_copying = false;
        // The observer runs at each point where the print command processes events, so the flag
        // records whether the panel count was ever zero during the copy; it is cleared afterwards
        // so no later call reaches the lambda's dead locals.
        forms::set_do_events_observer([&] { panel_hidden_while_copying |= panel_shown() == 0; });
        Page_Setup& ps = print_main_window(f);
        forms::set_do_events_observer({});
        QVERIFY(panel_hidden_while_copying);

        const PrintRequest& r = GENERAL::print_request;
        QCOMPARE(r.print_source, QStringLiteral("form"));
        QCOMPARE(r.print_width_twips, double(f.Width()));
        QCOMPARE(r.print_height_twips, double(f.Height()));
        // The pixel size is the twips size divided by 15 and rounded; a window 9600 twips wide
        // gives 640.
        QCOMPARE(r.print_width_px, qRound(f.Width() / 15));
        QCOMPARE(r.print_height_px, qRound(f.Height() / 15));
        QCOMPARE(QPoint(r.print_src_x, r.print_src_y), QPoint(0, 0));
        // Every device context opened for the copy must be released by the time the window is up.
        QCOMPARE(platform::open_device_contexts(), 0);

        // The copy is the whole window, frame included, and the scale frame's place is empty on it.
        QCOMPARE(ps.Picture2.size(), f.frameGeometry().size());
        // The copy includes the frame, so the scale frame's rectangle is shifted by the border and
        // menu bar before comparing.
        QVERIFY(!copy_shows_the_panel(ps.Picture2, f, scale_frame_in_copy(f)));
        // The clipboard holds an image of the same size as Picture2, the copy put there during the
        // command.
        QCOMPARE(platform::clipboard().picture()->size(), ps.Picture2.size());
        QVERIFY(ps.Visible());
        // A drawing on Picture1 shows the preview was painted from the copy.
        QVERIFY(ps.Picture1.has_drawing());

        // The panel is back, with the caption its own command would write.
        QCOMPARE(panel_shown(), 10);
        QCOMPARE(f.btn_hide.Caption(), QStringLiteral("Hide controls"));
        // The pointer returns to the default once the copy is done.
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);
    }

    // When the ten panel controls are already hidden and the caption already reads "Show
    // controls", printing must neither show them nor rewrite the caption.
    void a_panel_already_hidden_stays_hidden()
    {
        frmSolar& f = start_active();
        for (QWidget* w : std::initializer_list<QWidget*>{&f.btn_moons, &f.txt_min_dia, &f.txt_step, &f.Frame_scales,
                                                          &f.txt_angle, &f.txt_rotation, &f.Hscroll_Rotation,
                                                          &f.Vscroll_Angle})
            w->setVisible(false);
        f.lbl_min_dia.setVisible(false);
        f.lbl_speed.setVisible(false);
        f.btn_hide.setCaption(QStringLiteral("Show controls"));
        print_main_window(f);
        QVERIFY(!f.Frame_scales.Visible() && !f.txt_min_dia.Visible() && !f.lbl_speed.Visible());
        QCOMPARE(f.btn_hide.Caption(), QStringLiteral("Show controls"));
    }

    // The hidden switch: ten double-clicks on the minimum-diameter label, then ten on "Speed", set
    // print_with_controls; nine are not enough.
    void ten_and_ten_double_clicks_keep_the_panel_on_the_print()
    {
        frmSolar& f = start_active();
        // "Speed" first counts nothing.
        double_click(f, f.lbl_speed, 10);
        // With no diameter count behind them, double-clicks on "Speed" leave speed_clicks at zero.
        QCOMPARE(GENERAL::speed_clicks, 0);
        double_click(f, f.lbl_min_dia, 10);
        double_click(f, f.lbl_speed, 9);
        QVERIFY(!GENERAL::print_with_controls);
        // A red line drawn on the client gives has_drawing something to lose, since clearing it is
        // the only outward sign that the switch was set.
        f.client().Line(0, 0, 3000, 3000, forms::rgb(255, 0, 0));
        QVERIFY(f.client().has_drawing());
        double_click(f, f.lbl_speed, 1);
        QVERIFY(GENERAL::print_with_controls);
        QVERIFY(!f.client().has_drawing());  // the one visible sign
        // Once set, further double-clicks on "Speed" clear nothing.
        f.client().Line(0, 0, 3000, 3000, forms::rgb(255, 0, 0));
        double_click(f, f.lbl_speed, 2);
        QVERIFY(f.client().has_drawing());
        QVERIFY(GENERAL::print_with_controls);

        bool panel_hidden = false;
        // With the switch on, the observer must never see Frame_scales hidden at any
        // event-processing point of the print command.
        forms::set_do_events_observer([&] { panel_hidden |= !f.Frame_scales.Visible(); });
        Page_Setup& ps = print_main_window(f);
        forms::set_do_events_observer({});
        QVERIFY(!panel_hidden);
        // The copy now matches the window in the scale frame's area, so the panel was printed.
        QVERIFY(copy_shows_the_panel(ps.Picture2, f, scale_frame_in_copy(f)));
        QCOMPARE(f.btn_hide.Caption(), QStringLiteral("Hide Controls"));

        // "Clear &Window" ends the switch.
        QTest::mouseClick(&ps.Command2, Qt::LeftButton);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        test_support::choose(f, f.mnu_view, f.mnu_clear);
        QVERIFY(!GENERAL::print_with_controls);
        QCOMPARE(GENERAL::min_dia_clicks, 0);
        QCOMPARE(GENERAL::speed_clicks, 0);
    }

    // A diameter count run past ten blocks the switch: ten "Speed" double-clicks then neither set
    // it nor count.
    void an_eleventh_click_on_the_diameter_label_stops_the_count()
    {
        frmSolar& f = start_active();
        double_click(f, f.lbl_min_dia, 11);
        double_click(f, f.lbl_speed, 10);
        QVERIFY(!GENERAL::print_with_controls);
        QCOMPARE(GENERAL::speed_clicks, 0);
        // Counted again after "Clear &Window".
        test_support::choose(f, f.mnu_view, f.mnu_clear);
        double_click(f, f.lbl_min_dia, 10);
        double_click(f, f.lbl_speed, 10);
        QVERIFY(GENERAL::print_with_controls);
    }

    void the_window_lays_out_by_orientation()
    {
        // Set before the window opens so the first layout is portrait on A4.
        platform::current_printer().device().setPageSize(QPageSize(QPageSize::A4));
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        // The preview stays 75 twips clear of the column on its right and of the bottom (a pixel's play).
        const auto preview_fits = [&ps] {
            // The 15-twip slack allows for one pixel of rounding on each test.
            return ps.Picture1.Left() + ps.Picture1.Width() <= ps.Combo1.Left() - 75 + 15 &&
                   ps.Picture1.Top() + ps.Picture1.Height() <= ps.ScaleHeight() - 75 + 15;
        };
        QCOMPARE(ps.Caption(), QStringLiteral("Page Setup"));
        // The client area is 7020 x 5265 twips, which is 468 x 351 pixels at 15 twips each.
        QCOMPARE(ps.ScaleWidth(), 7020.0f);
        QCOMPARE(ps.ScaleHeight(), 5265.0f);
        QCOMPARE(ps.Combo1.List(ps.Combo1.ListIndex()), platform::pdf_printer_name);
        QVERIFY(ps.optOrientation_0.Value());
        // col is 7020 - 6000 = 1020, so Combo1 sits at 4020 and txt_percent at 5580.
        const float col = ps.ScaleWidth() - 6000;
        QCOMPARE(ps.Combo1.Left(), col + 3000);
        QCOMPARE(ps.txt_percent.Left(), col + 4560);
        // Cancel is right-aligned 75 from the edge: 7020 - 75 - 735 = 6210.
        QCOMPARE(ps.Command2.Left(), ps.ScaleWidth() - 75 - 735);
        // "Printer Setup" spans Print (615), the 75 gap and Cancel (735): 1425 twips.
        QCOMPARE(ps.btn_set_printer.Width(), 735.0f + 75 + 615);
        const platform::Printer& printer = platform::current_printer();
        QVERIFY(printer.Width() < printer.Height());
        // The preview has the sheet's proportions to within 0.01.
        QVERIFY(qAbs(ps.Picture1.Width() / ps.Picture1.Height() - printer.Width() / printer.Height()) < 0.01);
        QVERIFY(preview_fits());

        // Clicked at x = 6, the indicator, which takes the click; landscape makes the printer's
        // Orientation 2 and moves the column 500 twips right, Combo1 to 4520.
        QTest::mouseClick(&ps.optOrientation_1, Qt::LeftButton, {}, QPoint(6, ps.optOrientation_1.height() / 2));
        QCOMPARE(printer.Orientation(), 2);
        QCOMPARE(ps.Combo1.Left(), col + 500 + 3000);
        QVERIFY(ps.Picture1.Width() > ps.Picture1.Height());
        QVERIFY(qAbs(ps.Picture1.Width() / ps.Picture1.Height() - printer.Width() / printer.Height()) < 0.01);
        QVERIFY(preview_fits());

        // Picking the printer again keeps the orientation of the options.
        ps.Combo1.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&ps.Combo1, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(ps.Combo1.view(), Qt::Key_Return);
        QCOMPARE(platform::current_printer().Orientation(), 2);

        // The next opening starts from the printer's landscape.
        ps.Command2.click();
        QVERIFY(!forms::loaded<Page_Setup>());
        Page_Setup& again = print_main_window(f);
        QVERIFY(again.optOrientation_1.Value());
        QCOMPARE(again.Combo1.Left(), again.ScaleWidth() - 6000 + 500 + 3000);

        // Shrinking snaps back.
        again.resize(200, 100);
        QCOMPARE(again.Width(), 6000.0f);
        QCOMPARE(again.ScaleHeight(), 4500.0f);
    }

    // Opened on a portrait sheet at its design client area of 7020 x 5265:
    // col = 7020 - 6000, the right-hand column stacked 75 apart from the top,
    // the buttons in the bottom right corner.
    void the_controls_in_their_places()
    {
        // Letter paper, so the expected preview size below is computed for a portrait sheet.
        platform::current_printer().device().setPageSize(QPageSize(QPageSize::Letter));
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        QCOMPARE(ps.ScaleWidth(), 7020.0f);
        QCOMPARE(ps.ScaleHeight(), 5265.0f);
        const QString spinner = QStringLiteral("up-down spinner");
        using test_support::Designed;
        using test_support::look;
        // Each row gives the kind, text, checked value (1 or 0 for the option buttons and check
        // boxes, -1 for the rest), left, top, width and height; the stacking adds each height plus
        // 75, for example 75 + 315 + 75 = 465 and 999 + 288 + 75 = 1362.
        const std::vector<Designed> rows = {
            {"Combo1", look(ps.Combo1), {"drop-down list", platform::pdf_printer_name, -1, 4020, 75, 2355, 315}},
            {"optOrientation 0", look(ps.optOrientation_0), {"option button", "Portrait", 1, 4020, 465, 852, 192}},
            {"optOrientation 1", look(ps.optOrientation_1), {"option button", "Landscape", 0, 4020, 732, 1092, 192}},
            {"txt_percent", look(ps.txt_percent), {"text box", "100", -1, 5580, 999, 612, 288}},
            {"Label1", look(ps.Label1), {"label", "Print Scale", -1, 4620, 1044, 855, 255}},
            {"Label2", look(ps.Label2), {"label", "%", -1, 6250, 1044, 255, 255}},
            {"btn_apply", look(ps.btn_apply), {"button", "Apply", -1, 4620, 1362, 1755, 375}},
            {"txt_top_margin", look(ps.txt_top_margin), {"text box", "0.00", -1, 5580, 1812, 612, 288}},
            {"Label3", look(ps.Label3), {"label", "Top Margin", -1, 4620, 1872, 855, 255}},
            {"UpDown_top_margin", test_support::look_of(ps.UpDown_top_margin, spinner),
             {spinner, "", -1, 6180, 1812, 195, 285}},
            {"txt_left_margin", look(ps.txt_left_margin), {"text box", "0.00", -1, 5580, 2175, 612, 288}},
            {"Label4", look(ps.Label4), {"label", "Left Margin", -1, 4620, 2235, 855, 255}},
            {"UpDown_left_margin", test_support::look_of(ps.UpDown_left_margin, spinner),
             {spinner, "", -1, 6180, 2175, 195, 285}},
            {"chk_full_width", look(ps.chk_full_width), {"check box", "Fit to Page", 0, 4020, 2538, 1755, 195}},
            {"chk_center", look(ps.chk_center), {"check box", "Center on Page", 0, 4020, 2808, 1755, 255}},
            // Spanning the two buttons below it.
            {"btn_set_printer", look(ps.btn_set_printer), {"button", "Printer Setup", -1, 5520, 4365, 1425, 375}},
            {"btn_print", look(ps.btn_print), {"button", "Print", -1, 5520, 4815, 615, 372}},
            {"Command2", look(ps.Command2), {"button", "Cancel", -1, 6210, 4815, 735, 372}},
        };
        // differences collects every mismatch at once, so a failure lists all misplaced controls,
        // not just the first.
        const QString wrong = test_support::differences(rows);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The preview: the sheet's proportions, as large as 3870 x 5115 allows, on a white ground.
        const platform::Printer& printer = platform::current_printer();
        // The free area is 3870 wide (1020 + 2850) and 5115 high (75 above and below); for a 12240
        // x 15840 twips sheet, 3870/12240 ≈ 0.316 is the smaller ratio, giving a preview 3870 wide
        // and about 5008 high.
        const double ratio = std::min((1020 + 2850) / printer.Width(), (5265 - 150) / printer.Height());
        QCOMPARE(QPointF(ps.Picture1.Left(), ps.Picture1.Top()), QPointF(75, 75));
        QVERIFY(qAbs(ps.Picture1.Width() - printer.Width() * ratio) < 0.5);
        QVERIFY(qAbs(ps.Picture1.Height() - printer.Height() * ratio) < 0.5);
        QVERIFY(ps.Picture1.BackColor() == forms::rgb(255, 255, 255));
    }

    // The boxes and spinners that apply to each choice of "Fit to Page" and
    // "Center on Page" are enabled, the others greyed.
    void the_boxes_that_apply_are_enabled()
    {
        platform::current_printer().device().setPageSize(QPageSize(QPageSize::Letter));
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        // enabled is a string of five 0 or 1 characters in the order the comment names, built the
        // same way below.
        struct Row {
            bool fit, center, landscape;
            const char* enabled;  // percent, top box, top spinner, left box, left spinner
        };
        // Neither box ticked enables everything; centre alone leaves only the percent; both leave
        // nothing; fit leaves the top margin in portrait and the left margin in landscape.
        const Row rows[] = {
            {false, false, false, "11111"}, {false, true, false, "10000"}, {true, true, false, "00000"},
            {true, false, false, "01100"},  {true, false, true, "00011"},  {false, false, true, "11111"},
        };
        for (const Row& r : rows) {
            // Boxes are clicked only when their state differs from the row, so each row starts
            // from the one before it.
            if ((ps.chk_full_width.Value() == 1) != r.fit) click_check_box(ps.chk_full_width);
            if ((ps.chk_center.Value() == 1) != r.center) click_check_box(ps.chk_center);
            forms::OptionButton& orientation = r.landscape ? ps.optOrientation_1 : ps.optOrientation_0;
            if (!orientation.Value())
                QTest::mouseClick(&orientation, Qt::LeftButton, {}, QPoint(6, orientation.height() / 2));
            QString seen;
            for (const QWidget* w : std::initializer_list<const QWidget*>{&ps.txt_percent, &ps.txt_top_margin,
                                                                          &ps.UpDown_top_margin, &ps.txt_left_margin,
                                                                          &ps.UpDown_left_margin})
                seen += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
            QVERIFY2(seen == QLatin1String(r.enabled),
                     qPrintable(QStringLiteral("fit %1, centre %2, landscape %3: %4")
                                    .arg(r.fit).arg(r.center).arg(r.landscape).arg(seen)));
        }
    }

    void margins_scale_fit_and_centre()
    {
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        // Spinners: down at 0.05 gives 0.00, five ups give 0.50.
        ps.txt_top_margin.setText(QStringLiteral("0.05"));
        QTest::mouseClick(&ps.UpDown_top_margin.down_arrow(), Qt::LeftButton);
        QCOMPARE(ps.txt_top_margin.Text(), QStringLiteral("0.00"));
        for (int i = 0; i < 5; ++i) QTest::mouseClick(&ps.UpDown_left_margin.up_arrow(), Qt::LeftButton);
        QCOMPARE(ps.txt_left_margin.Text(), QStringLiteral("0.50"));
        QCOMPARE(ps.page_left_margin, std::int16_t(720));
        QCOMPARE(GENERAL::page_layout.page_image_x, 720.0f);

        // Typing changes nothing until Enter; "1.5" is 2160 twips.
        ps.txt_top_margin.setFocus(Qt::MouseFocusReason);
        ps.txt_top_margin.selectAll();
        QTest::keyClicks(&ps.txt_top_margin, QStringLiteral("1.5"));
        QCOMPARE(ps.page_top_margin, std::int16_t(0));
        QTest::keyClick(&ps.txt_top_margin, Qt::Key_Return);
        QCOMPARE(ps.txt_top_margin.Text(), QStringLiteral("1.5"));  // Enter is taken, not typed
        QCOMPARE(ps.page_top_margin, std::int16_t(2160));
        QCOMPARE(GENERAL::page_layout.page_image_y, 2160.0f);

        // The percent sign is accepted and the image width becomes the window width times 1.5;
        // "1601" is refused and the box shows 100 again.
        type_and_enter(ps.txt_percent, QStringLiteral("150%"));
        QCOMPARE(GENERAL::page_layout.page_image_width, f.Width() * 1.5f);
        type_and_enter(ps.txt_percent, QStringLiteral("1601"));
        QCOMPARE(ps.txt_percent.Text(), QStringLiteral("100"));

        // Ticking "Center on Page" clears the margins and disables them.
        click_check_box(ps.chk_center);
        QCOMPARE(ps.txt_top_margin.Text(), QStringLiteral("0.00"));
        QCOMPARE(ps.txt_left_margin.Text(), QStringLiteral("0.00"));
        QVERIFY(!ps.txt_top_margin.isEnabled() && !ps.UpDown_left_margin.isEnabled());
        const platform::Printer& printer = platform::current_printer();
        QCOMPARE(GENERAL::page_layout.page_image_x, float(std::round(printer.Width())) / 2 - f.Width() / 2);
        click_check_box(ps.chk_center);

        // "Fit to Page" clears the margins; unticking it puts the scale back to 100.
        type_and_enter(ps.txt_top_margin, QStringLiteral("1"));
        // Fit clears the top margin, sets the image width to the rounded sheet width less 90 and
        // puts a computed scale in the percent box.
        click_check_box(ps.chk_full_width);
        QCOMPARE(ps.txt_top_margin.Text(), QStringLiteral("0.00"));
        QCOMPARE(GENERAL::page_layout.page_image_width, float(std::round(printer.Width())) - 90);
        QVERIFY(ps.txt_percent.Text() != QStringLiteral("100"));
        QVERIFY(!ps.txt_percent.isEnabled() && ps.txt_top_margin.isEnabled() && !ps.txt_left_margin.isEnabled());
        // Unticking "Fit to Page" restores 100, and no message has been shown by any of these
        // steps.
        click_check_box(ps.chk_full_width);
        QCOMPARE(ps.txt_percent.Text(), QStringLiteral("100"));
        QVERIFY(printing->program.messages.messages.empty());

        // A margin beyond 16 bits is reported and changes nothing.
        type_and_enter(ps.txt_left_margin, QStringLiteral("30"));
        QCOMPARE(printing->program.messages.messages.size(), std::size_t(1));
        QCOMPARE(ps.page_left_margin, std::int16_t(0));
    }

    // Margins are 16-bit twips: a value is taken only if inches x 1440 fits from -32768 to 32767;
    // a refusal shows one message and puts the margin in use back in the box.
    void a_margin_box_takes_what_fits_and_otherwise_shows_the_margin_in_use()
    {
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        const auto& messages = printing->program.messages.messages;
        const QString range = QStringLiteral("A margin must be between -22.75 and 22.75 inches.");
        struct Case {
            const char* typed;
            bool taken;
            std::int16_t margin;  // twips
            const char* box;      // afterwards
        };
        // Each case starts from the margin the previous one left, so a refused case expects the
        // last accepted margin, shown in the box's own format.
        const Case cases[] = {
            {"22.7549", true, 32767, "22.7549"},      // 32767.06 twips
            {"22.7556", false, 32767, "22.755"},      // 32768.06
            {"-22.7556", true, -32768, "-22.7556"},   // -32768.06
            {"-22.7563", false, -32768, "-22.7556"},  // -32769.07
            {"-1e308", false, -32768, "-22.7556"},
            {"-5", true, -7200, "-5"},  // a negative margin is used as it is
            {"1e308", false, -7200, "-5.00"},
        };
        std::size_t refused = 0;
        for (const Case& c : cases) {
            // Every case ends with Enter, so each one is applied or refused before the next is
            // typed.
            type_and_enter(ps.txt_top_margin, QString::fromLatin1(c.typed));
            if (!c.taken) ++refused;
            QCOMPARE(messages.size(), refused);
            if (!c.taken) QCOMPARE(messages.back().prompt, range);
            QCOMPARE(ps.page_top_margin, c.margin);
            QCOMPARE(GENERAL::page_layout.page_image_y, float(c.margin));
            QCOMPARE(ps.txt_top_margin.Text(), QString::fromLatin1(c.box));
        }

        // The up arrow goes no further than a margin can, silently; the down arrow still works.
        type_and_enter(ps.txt_left_margin, QStringLiteral("22.70"));
        QTest::mouseClick(&ps.UpDown_left_margin.up_arrow(), Qt::LeftButton);
        QCOMPARE(ps.txt_left_margin.Text(), QStringLiteral("22.70"));
        QCOMPARE(ps.page_left_margin, std::int16_t(32688));
        QCOMPARE(GENERAL::page_layout.page_image_x, 32688.0f);
        QCOMPARE(messages.size(), refused);
        // The down arrow still steps by 0.10, to 22.60, which is 32544 twips.
        QTest::mouseClick(&ps.UpDown_left_margin.down_arrow(), Qt::LeftButton);
        QCOMPARE(ps.txt_left_margin.Text(), QStringLiteral("22.60"));
        QCOMPARE(ps.page_left_margin, std::int16_t(32544));
    }

    void printer_setup_dialog_then_recalculation()
    {
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        // With "Fit to Page" on, the image width depends on the sheet's width, so a change of
        // orientation shows in it.
        click_check_box(ps.chk_full_width);
        const float portrait_width = GENERAL::page_layout.page_image_width;
        printing->dialogs.confirm_setup = true;
        printing->dialogs.setup_landscape = true;
        QTest::mouseClick(&ps.btn_set_printer, Qt::LeftButton);
        QCOMPARE(printing->dialogs.setup_calls, 1);
        QCOMPARE(printing->dialogs.setup_title, QStringLiteral("Printer Setup"));
        // Landscape from the dialog counts at once; the options are not refreshed.
        QVERIFY(GENERAL::page_layout.page_image_width != portrait_width);
        QVERIFY(ps.optOrientation_0.Value());
    }

    // Uses the platform's own page setup dialog: with no test dialogs installed the button opens a
    // PdfPageSetupDialog, which WhenModal drives as a user would.
    void printer_setup_on_the_pdf_printer_offers_paper_and_orientation()
    {
        // The system's page set-up dialog warns on a file printer, and its preview on a pixel-sized font.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QPageSetupDialog|QFont")));
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        platform::set_print_dialogs(nullptr);
        bool answered = false;
        // answered is set only when the user actions leave the dialog closed, so a dialog closed
        // by WhenModal's fallback reject counts as unanswered.
        const auto open_setup = [&](const std::function<void(platform::PdfPageSetupDialog&)>& user) {
            answered = false;
            // WhenModal is built before the click, so its timer is running when the modal dialog's
            // loop starts.
            WhenModal when([&](QWidget& up) {
                auto* dialog = dynamic_cast<platform::PdfPageSetupDialog*>(&up);
                if (!dialog) return;
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Printer Setup"));
                user(*dialog);
                answered = !dialog->isVisible();
            });
            QTest::mouseClick(&ps.btn_set_printer, Qt::LeftButton);
        };
        // Clicks at x = 6, over the radio's indicator.
        const auto radio = [](QRadioButton& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(6, b.height() / 2)); };

        open_setup([&](platform::PdfPageSetupDialog& d) {
            QVERIFY(d.portrait().isChecked());
            QTest::mouseClick(&d.paper_size(), Qt::LeftButton);
            QAbstractItemView* list = d.paper_size().view();
            QVERIFY(list->isVisible());
            // End then two Ups select the third entry from the bottom of the list, and Return
            // takes it.
            for (const Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}) QTest::keyClick(list, key);
            QCOMPARE(d.paper_size().currentText(), QStringLiteral("A4"));
            radio(d.landscape());
            QTest::mouseClick(&d.ok_button(), Qt::LeftButton);
        });
        QVERIFY(answered);
        QVERIFY(!QApplication::activeModalWidget());
        const platform::Printer& printer = platform::current_printer();
        QCOMPARE(printer.Orientation(), 2);
        // A4 across: 842 x 595 points.
        QCOMPARE(qRound(printer.Width()), 842 * 20);
        QCOMPARE(qRound(printer.Height()), 595 * 20);

        // It opens on the printer's settings; cancelling changes nothing.
        open_setup([&](platform::PdfPageSetupDialog& d) {
            QCOMPARE(d.paper_size().currentText(), QStringLiteral("A4"));
            QVERIFY(d.landscape().isChecked());
            radio(d.portrait());
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QVERIFY(answered);
        QCOMPARE(printer.Orientation(), 2);

        // The print comes out on that sheet.
        platform::set_print_dialogs(&printing->dialogs);
        printing->dialogs.file_name = printing->pdf(QStringLiteral("a4.pdf"));
        QTest::mouseClick(&ps.btn_print, Qt::LeftButton);
        // The PDF page image has one pixel a point, so A4 across is 842 x 595.
        QCOMPARE(test_support::pdf_page_image(printing->pdf(QStringLiteral("a4.pdf"))).size(), QSize(842, 595));
    }

    // At 50% with margins of 1.5 and 0.5 inches, the ink starts at (720/20, 2160/20) = (36, 108)
    // and is 0.5 x 0.94 of the window's size; a window 9600 twips wide prints 225.6 pixels wide.
    void print_puts_the_copy_where_the_preview_shows_it_at_094()
    {
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        type_and_enter(ps.txt_percent, QStringLiteral("50"));
        type_and_enter(ps.txt_top_margin, QStringLiteral("1.5"));
        type_and_enter(ps.txt_left_margin, QStringLiteral("0.5"));
        printing->dialogs.file_name = printing->pdf(QStringLiteral("main.pdf"));
        QTest::mouseClick(&ps.btn_print, Qt::LeftButton);
        // A print that succeeds unloads the page setup window after asking for a file once.
        QVERIFY(!forms::loaded<Page_Setup>());
        QCOMPARE(printing->dialogs.file_asks, 1);

        QCOMPARE(test_support::pdf_page_count(printing->pdf(QStringLiteral("main.pdf"))), 1);
        const QImage page = test_support::pdf_page_image(printing->pdf(QStringLiteral("main.pdf")));
        const platform::Printer& printer = platform::current_printer();
        QCOMPARE(page.size(), QSize(qRound(printer.Width() / 20), qRound(printer.Height() / 20)));
        // 72 dots an inch: a pixel is 20 twips.
        const QRectF expected(720 / 20.0, 2160 / 20.0, f.Width() * 0.5 * 0.94 / 20, f.Height() * 0.5 * 0.94 / 20);
        const QRect inked = test_support::inked_area(page);
        // Position may be off by a pixel and size by two, for rounding.
        QVERIFY2(qAbs(inked.left() - expected.left()) <= 1 && qAbs(inked.top() - expected.top()) <= 1 &&
                     qAbs(inked.width() - expected.width()) <= 2 && qAbs(inked.height() - expected.height()) <= 2,
                 qPrintable(QStringLiteral("printed at %1,%2 %3x%4").arg(inked.x()).arg(inked.y()).arg(inked.width()).arg(inked.height())));
    }

    // A cancelled save dialog keeps the window without a message; an unwritable path keeps it with
    // one; a good path then prints and unloads it.
    void a_print_that_does_not_happen_keeps_the_window()
    {
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        printing->dialogs.file_name.reset();  // the save dialog cancelled
        QTest::mouseClick(&ps.btn_print, Qt::LeftButton);
        QVERIFY(forms::loaded<Page_Setup>() && ps.Visible());
        QVERIFY(printing->program.messages.messages.empty());

        printing->dialogs.file_name = printing->pdf(QStringLiteral("no such folder/x.pdf"));
        QTest::mouseClick(&ps.btn_print, Qt::LeftButton);
        QVERIFY(forms::loaded<Page_Setup>() && ps.Visible());
        QCOMPARE(printing->program.messages.messages.size(), std::size_t(1));
        QVERIFY(printing->program.messages.messages[0].prompt.contains(QStringLiteral("could not be written")));

        // The next try prints.
        printing->dialogs.file_name = printing->pdf(QStringLiteral("retry.pdf"));
        QTest::mouseClick(&ps.btn_print, Qt::LeftButton);
        QVERIFY(!forms::loaded<Page_Setup>());
        QCOMPARE(test_support::pdf_page_count(printing->pdf(QStringLiteral("retry.pdf"))), 1);
    }

    // The full disk is simulated only inside the block, so the second print writes normally; the
    // failed one reports the native path and deletes the partial file.
    void a_print_cut_short_by_a_full_disk_is_reported_and_the_next_one_prints()
    {
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        const QString cut = printing->pdf(QStringLiteral("cut short.pdf"));
        printing->dialogs.file_name = cut;
        {
            const test_support::DiskFullAt disk(4096);
            QTest::mouseClick(&ps.btn_print, Qt::LeftButton);
        }
        QVERIFY(forms::loaded<Page_Setup>() && ps.Visible());
        QCOMPARE(printing->program.messages.messages.size(), std::size_t(1));
        QCOMPARE(printing->program.messages.messages[0].prompt,
                 QStringLiteral("The file \"%1\" could not be written.\nNothing was printed.")
                     .arg(QDir::toNativeSeparators(cut)));
        // No broken file is left to be taken for the print.
        QVERIFY(!QFile::exists(cut));

        printing->dialogs.file_name = printing->pdf(QStringLiteral("next.pdf"));
        QTest::mouseClick(&ps.btn_print, Qt::LeftButton);
        QVERIFY(!forms::loaded<Page_Setup>());
        // The message count stays at one, so the successful print adds none.
        QCOMPARE(printing->program.messages.messages.size(), std::size_t(1));
        QCOMPARE(test_support::pdf_page_count(printing->pdf(QStringLiteral("next.pdf"))), 1);
    }

    // Cancel and the close box each unload the window without asking for a file.
    void cancel_and_the_close_box_print_nothing()
    {
        frmSolar& f = start_active();
        QTest::mouseClick(&print_main_window(f).Command2, Qt::LeftButton);
        QVERIFY(!forms::loaded<Page_Setup>());
        print_main_window(f).close();
        QVERIFY(!forms::loaded<Page_Setup>());
        QCOMPARE(printing->dialogs.file_asks, 0);
    }

    // Each clock read adds 3 seconds from 1000, so the clipboard wait ends after a few reads and
    // the message reports between 20 and 29 seconds; the hook is removed as soon as the window is
    // open.
    void a_busy_clipboard_times_out_with_a_message()
    {
        frmSolar& f = start_active();
        double now = 1000;
        platform::set_time_of_day([&] { return now += 3; });
        BusyClipboard board;
        Page_Setup& ps = print_main_window(f);
        platform::set_time_of_day({});
        QCOMPARE(printing->program.messages.messages.size(), std::size_t(1));
        QVERIFY(QRegularExpression(QStringLiteral("^Form load timed out, waiting for the clipboard\\.\n\\(2\\d\\.00 seconds\\)$"))
                    .match(printing->program.messages.messages[0].prompt)
                    .hasMatch());
        // The window is shown as far as loading got, with no preview drawn.
        QVERIFY(ps.Visible());  // shown as far as it got
        QVERIFY(!ps.Picture1.has_drawing());

        board.busy = false;
        board.held = QImage();
        // The comma operator clicks Cancel first, then opens a second window with the clipboard
        // free, which draws its preview.
        Page_Setup& second = (ps.Command2.click(), print_main_window(f));
        QVERIFY(second.Picture1.has_drawing());
        board.busy = true;
        // Busy again, with 7 seconds a read, Apply's recalculation times out with its own message
        // and leaves the preview cleared.
        platform::set_time_of_day([&] { return now += 7; });
        QTest::mouseClick(&second.btn_apply, Qt::LeftButton);
        platform::set_time_of_day({});
        QCOMPARE(printing->program.messages.messages.size(), std::size_t(2));
        QVERIFY(printing->program.messages.messages[1].prompt.startsWith(
            QStringLiteral("Setup calc timed out, waiting for the clipboard.\n(")));
        QVERIFY(!second.Picture1.has_drawing());
    }

    // A print request from the moons window while the page setup window is open reuses the same
    // window and replaces the copy, clipboard picture, request and layout with the moons window's.
    void a_request_while_open_replaces_the_copy()
    {
        frmSolar& f = start_active();
        Page_Setup& ps = print_main_window(f);
        QCOMPARE(ps.Picture2.size(), f.frameGeometry().size());
        frm_Moonsjup& moons = forms::form<frm_Moonsjup>();
        moons.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&moons));
        QVERIFY(moons.btn_print.isEnabled());
        QTest::mouseClick(&moons.btn_print, Qt::LeftButton);
        QCOMPARE(forms::loaded<Page_Setup>(), &ps);
        QCOMPARE(GENERAL::print_request.print_width_twips, double(moons.Width()));
        QCOMPARE(ps.Picture2.size(), moons.frameGeometry().size());
        QCOMPARE(platform::clipboard().picture()->size(), moons.frameGeometry().size());
        QCOMPARE(platform::open_device_contexts(), 0);
        QCOMPARE(GENERAL::page_layout.object_width, moons.Width());
    }
};

QTEST_MAIN(TestPageSetup)
#include "test_page_setup.moc"
