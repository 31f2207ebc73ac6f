// The information window and the main window's requests for it.

#include "forms/app.h"
#include "info_print/frm_info.h"
#include "main_window/frm_solar.h"
#include "platform/help.h"
#include "support/main_window.h"
#include "support/pick.h"
#include "support/warnings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QTextBlock>
#include <QToolTip>
#include <QtTest>

using test_support::Program;
using test_support::start_main_window;

namespace {

// One entry per body, in the information menu's order, so entries[i] and bodies[i] match in the
// menu test.
struct Body {
    const char* name;
    // Decoded size of the body's picture.
    QSize picture;
    const char* opening;  // the first words of its text (assets/info)
};

// The same order as the chooser's list and the menu. The names are the stored ones, without the
// list's leading spaces.
const Body bodies[] = {
    {"The Sun", {1024, 1024}, "The Sun is the star at the centre"},
    {"Mercury", {1300, 1300}, "Mercury is the smallest planet"},
    {"Venus", {643, 643}, "Venus is almost the Earth's twin"},
    {"Earth", {874, 875}, "The Earth is the third planet"},
    {"Earth's Moon", {1023, 1023}, "The Moon is the Earth's only natural satellite"},
    {"Mars", {775, 775}, "Mars, the red planet"},
    {"Jupiter", {605, 605}, "Jupiter is the largest planet"},
    {"Saturn", {1080, 1080}, "Saturn is the second largest planet"},
    {"Uranus", {1720, 1720}, "Uranus was the first planet found with a telescope"},
    {"Neptune", {650, 650}, "Neptune is the farthest planet"},
    {"Pluto", {949, 949}, "Pluto was found in 1930"},
};

// The mean difference per channel of two pictures of one size.
double difference(const QImage& a, const QImage& b)
{
    // Both images are read in one format so that pixel() compares like with like. The loops take
    // their bounds from the first image, so the second must be at least as large.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Averaged over every pixel and its three channels, so the result runs from 0 (identical) to
    // 255.
    return sum / (3.0 * x.width() * x.height());
}

// Counts a window's hide and show events.
class ShowsAndHides final : public QObject {
public:
    int shows = 0, hides = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) ++shows;
        if (e->type() == QEvent::Hide) ++hides;
        // Only observes: the event still reaches the window.
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

// Each test gets a new Program from init and loses it in cleanup, so no window or stored name
// carries over between tests.
class TestFrmInfo : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // Activation is only waited for: a window that fails to become active gives a warning, not a
    // failure.
    static frmSolar& main_window()
    {
        frmSolar& f = start_main_window();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) qWarning("main window not active");
        return f;
    }

    // Label geometry is in twips, and dividing by 15 gives client pixels. For example, Left 1500,
    // Top 600 and Height 300 give (102, 50).
    static void double_click(frmSolar& f, const forms::Label& label)
    {
        // Near the left end of the caption, away from the body beside it.
        const QPoint at(qFloor((label.Left() + 30) / 15), qFloor((label.Top() + label.Height() / 2) / 15));
        QTest::mouseDClick(&f.client(), Qt::LeftButton, {}, at);
    }

    // Every caller needs a loaded window, so a missing one stops the whole run.
    static frm_info& shown_info()
    {
        frm_info* info = forms::loaded<frm_info>();
        if (!info) qFatal("the information window is not loaded");
        if (!QTest::qWaitForWindowActive(info)) qWarning("information window not active");
        return *info;
    }

    // The picture as Image1 shows it on the screen.
    static QImage shown_picture(frm_info& info)
    {
        // Twips to pixels, then shrunk by two pixels on each side so that only the inside of the
        // picture is compared, not the control's edge.
        const QRect r = forms::to_px_rect(info.Image1.Left(), info.Image1.Top(), info.Image1.Width(),
                                          info.Image1.Height())
                            .toAlignedRect()
                            .adjusted(2, 2, -2, -2);
        return info.client().grab(r).toImage();
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void the_first_request_creates_the_window_with_the_name_already_stored()
    {
        frmSolar& f = main_window();
        QVERIFY(!forms::loaded<frm_info>());
        QVERIFY(!GENERAL::info_loaded);
        // What the chooser reads while the window loads, before any activation.
        QString chooser_at_load;
        // Runs on each do-events while the request is handled. It records the chooser only while
        // the window is loaded but still hidden, which shows the name is stored before the window
        // loads.
        forms::set_do_events_observer([&] {
            if (const frm_info* loading = forms::loaded<frm_info>(); loading && !loading->isVisible())
                chooser_at_load = loading->Combo1.Text();
        });
        double_click(f, f.lbl_mars);
        // Cleared at once so that later do-events in this test are not recorded.
        forms::set_do_events_observer({});
        QCOMPARE(chooser_at_load, QStringLiteral("Mars"));
        frm_info& info = shown_info();
        QVERIFY(GENERAL::info_loaded);
        QCOMPARE(GENERAL::info_body, QStringLiteral("Mars"));
        QCOMPARE(info.Caption(), QStringLiteral("Information about Mars"));
        QCOMPARE(info.Combo1.Text(), QStringLiteral("Mars"));
        QCOMPARE(info.Image1.Picture().size(), QSize(775, 775));
        QVERIFY(info.Image1.Visible());
        QCOMPARE(info.Text1.Text(), info.txt_mars.Text());
        QVERIFY(QApplication::activeWindow() == &info);
        // The list, in its order, with the Moon's three leading spaces.
        QStringList entries;
        // Read in list order; the expected list has "Sun" where menu captions and stored names use
        // "The Sun".
        for (int i = 0; i < info.Combo1.ListCount(); ++i) entries << info.Combo1.List(i);
        QCOMPARE(entries, (QStringList{"Sun", "Mercury", "Venus", "Earth", "   Earth's Moon", "Mars", "Jupiter",
                                       "Saturn", "Uranus", "Neptune", "Pluto"}));
        // Tooltips are on at a first start.
        QCOMPARE(info.Image1.ToolTipText(), QStringLiteral("Mars"));
        QCOMPARE(info.Text1.ToolTipText(), QStringLiteral(" A short summary about Mars"));
        QCOMPARE(info.Combo1.ToolTipText(), QStringLiteral(" Click to change the object to get info about"));
        QCOMPARE(info.btn_print.ToolTipText(), QStringLiteral(" Click to print the picture above"));
        QCOMPARE(info.btn_print_text.ToolTipText(), QStringLiteral(" Click to print the summary below"));
        // Printing is not offered yet.
        QVERIFY(info.btn_print.isVisible() && info.btn_print.isEnabled());
        QVERIFY(info.btn_print_text.isVisible() && info.btn_print_text.isEnabled());
        // The window's designed size in twips.
        QCOMPARE(info.Width(), 6010.0f);
        QCOMPARE(info.Height(), 8075.0f);
    }

    // Touched before any request, the controls stand as designed, the text box
    // with its design text; the layout has already sized the text and the picture.
    void the_controls_as_designed()
    {
        frmSolar& f = main_window();
        // Loads the window without a request, so nothing has been shown or filled in yet.
        frm_info& info = forms::form<frm_info>();
        QVERIFY(!info.Visible());
        QCOMPARE(info.Text1.Text(), QStringLiteral("Text1\r\n"));
        QVERIFY(info.Text1.Locked());
        QCOMPARE(info.Text1.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(info.Combo1.isEditable());
        QCOMPARE(info.Combo1.Height(), 315.0f);
        const std::pair<const forms::Button&, const char*> buttons[] = {{info.btn_print, "Print Picture"},
                                                                        {info.btn_print_text, "Print Text"}};
        for (const auto& [button, caption] : buttons) {
            QCOMPARE(button.Caption(), QString::fromLatin1(caption));
            QCOMPARE(QSizeF(button.Width(), button.Height()), QSizeF(1155, 315));
        }
        QVERIFY(info.Image1.Stretch());
        QVERIFY(info.Image1.Picture().isNull());

        // Shown by a request: the four controls that take the focus, in their order, round again.
        f.mnu_info_Venus.action()->trigger();
        QCOMPARE(&shown_info(), &info);
        QTest::mouseClick(info.Text1.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(info.Text1.hasFocus());
        // The Tab order from Text1 runs through the chooser and both buttons, then back to Text1.
        for (QWidget* next : std::initializer_list<QWidget*>{&info.Combo1, &info.btn_print, &info.btn_print_text,
                                                              &info.Text1}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The chooser is editable, so focus may land on its focus proxy rather than on the
            // chooser itself.
            QCOMPARE(QApplication::focusWidget(), next->focusProxy() ? next->focusProxy() : next);
        }
    }

    void every_label_and_menu_entry_asks_for_its_body()
    {
        frmSolar& f = main_window();
        struct Request {
            forms::Label* label;
            const char* caption;
            const char* name;
        };
        // The Moon has no label here; it is reached only through the menu.
        const Request labels[] = {
            {&f.lbl_sun, "Sun", "The Sun"},          {&f.lbl_mercury, "Mercury", "Mercury"},
            {&f.lbl_venus, "Venus", "Venus"},        {&f.lbl_earth, "Earth", "Earth"},
            {&f.lbl_mars, "Mars", "Mars"},           {&f.lbl_jupiter, "Jupiter", "Jupiter"},
            {&f.lbl_saturn, "Saturn", "Saturn"},     {&f.lbl_uranus, "Uranus", "Uranus"},
            {&f.lbl_neptune, "Neptune", "Neptune"},  {&f.lbl_pluto, "Pluto", "Pluto"}};
        // Each label is double-clicked in turn with the main window active again, so every label's
        // request is tested on its own.
        for (const auto& [label, caption, name] : labels) {
            QCOMPARE(label->Caption(), QString::fromLatin1(caption));
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            double_click(f, *label);
            QCOMPARE(GENERAL::info_body, QString::fromLatin1(name));
            QCOMPARE(shown_info().Caption(), QStringLiteral("Information about ") + QLatin1String(name));
        }
        QVERIFY(f.mnu_info.Enabled());
        const std::pair<forms::MenuItem*, const char*> entries[] = {
            {&f.mnu_info_sun, "&The Sun"},      {&f.mnu_info_mercury, "Mercur&y"}, {&f.mnu_info_Venus, "&Venus"},
            {&f.mnu_info_earth, "&Earth"},      {&f.mnu_info_moon, "   Earth's M&oon"},
            {&f.mnu_info_mars, "&Mars"},        {&f.mnu_info_jupiter, "&Jupiter"}, {&f.mnu_info_saturn, "&Saturn"},
            {&f.mnu_info_uranus, "&Uranus"},    {&f.mnu_info_neptune, "&Neptune"}, {&f.mnu_info_pluto, "&Pluto"}};
        for (std::size_t i = 0; i < std::size(entries); ++i) {
            const auto& [entry, caption] = entries[i];
            QCOMPARE(entry->Caption(), QString::fromLatin1(caption));
            // Entry i must sit at position i in the menu, which ties it to bodies[i].
            QCOMPARE(f.mnu_info.menu().actions().at(static_cast<int>(i)), entry->action());
            QVERIFY(entry->action()->shortcut().isEmpty());
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            entry->action()->trigger();
            frm_info& info = shown_info();
            QCOMPARE(GENERAL::info_body, QString::fromLatin1(bodies[i].name));
            QCOMPARE(info.Caption(), QStringLiteral("Information about ") + QLatin1String(bodies[i].name));
            QCOMPARE(info.Image1.Picture().size(), bodies[i].picture);
            QVERIFY2(info.Text1.Text().startsWith(QString::fromUtf8(bodies[i].opening)),
                     qPrintable(info.Text1.Text().left(60)));
            QVERIFY(info.isVisible() && QApplication::activeWindow() == &info);
            // Activation writes the stored name into the chooser, not the list's form of it.
            QCOMPARE(info.Combo1.Text(), QString::fromLatin1(bodies[i].name));
        }
    }

    void a_request_shows_the_notice_and_the_hourglass_until_the_window_shows()
    {
        frmSolar& f = main_window();
        // The first round loads the window; the second finds it already loaded. The notice and the
        // hourglass must behave the same both times.
        for (int round = 0; round < 2; ++round) {
            std::vector<std::pair<bool, int>> seen;
            forms::set_do_events_observer(
                [&] { seen.emplace_back(f.lbl_loading_images.Visible(), forms::Screen::MousePointer()); });
            f.mnu_info_saturn.action()->trigger();
            forms::set_do_events_observer({});
            QVERIFY(!seen.empty());
            // The notice is painted at once, with the hourglass.
            QCOMPARE(seen.front(), std::make_pair(true, int(forms::vbHourglass)));
            // Once the request returns, the notice is hidden and the pointer is back to default.
            QVERIFY(!f.lbl_loading_images.Visible());
            QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);
            QVERIFY(shown_info().isVisible());
        }
    }

    void a_request_while_another_body_shows_refills_the_same_window()
    {
        frmSolar& f = main_window();
        f.mnu_info_neptune.action()->trigger();
        frm_info& info = shown_info();
        // Twips. The refill below must keep this place and size.
        info.Move(1200, 900, 7000, 9000);
        QCoreApplication::processEvents();
        ShowsAndHides seen;
        info.installEventFilter(&seen);
        f.mnu_info_pluto.action()->trigger();
        info.removeEventFilter(&seen);
        QCOMPARE(forms::loaded<frm_info>(), &info);
        // Hidden for the refill, then shown again.
        QCOMPARE(seen.hides, 1);
        QCOMPARE(seen.shows, 1);
        QVERIFY(info.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&info));
        QCOMPARE(info.Caption(), QStringLiteral("Information about Pluto"));
        QCOMPARE(info.Text1.Text(), info.txt_pluto.Text());
        QCOMPARE(info.Image1.Picture().size(), QSize(949, 949));
        QCOMPARE(QRectF(info.Left(), info.Top(), info.Width(), info.Height()), QRectF(1200, 900, 7000, 9000));
    }

    void image1_shows_the_chosen_body()
    {
        frmSolar& f = main_window();
        f.mnu_info_mars.action()->trigger();
        frm_info& info = shown_info();
        QTest::qWait(20);
        const QImage mars = shown_picture(info);
        // Scaled to the grabbed size, ignoring the aspect ratio, because Image1 stretches its
        // picture.
        const QImage expected_mars = info.pic_mars.Picture().scaled(mars.size(), Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
        const QImage expected_neptune = info.pic_neptune.Picture().scaled(mars.size(), Qt::IgnoreAspectRatio,
                                                                          Qt::SmoothTransformation);
        // Below 6 counts as the same picture; above 20, as in the Neptune check, counts as clearly
        // another body.
        QVERIFY2(difference(mars, expected_mars) < 6, qPrintable(QString::number(difference(mars, expected_mars))));
        QVERIFY(difference(mars, expected_neptune) > 20);
        f.mnu_info_neptune.action()->trigger();
        // Gives the repaint time to happen before grabbing.
        QTest::qWait(20);
        const QImage neptune = shown_picture(info);
        QVERIFY(difference(neptune, expected_neptune) < 6);
    }

    void the_chooser_shows_a_body_in_place_under_its_stored_name()
    {
        frmSolar& f = main_window();
        f.mnu_info_mars.action()->trigger();
        frm_info& info = shown_info();
        const QRectF place(info.Left(), info.Top(), info.Width(), info.Height());
        ShowsAndHides seen;
        info.installEventFilter(&seen);
        // Entry 0 reads "Sun" in the list, but the stored name and caption become "The Sun".
        pick(info.Combo1, 0);
        QCOMPARE(GENERAL::info_body, QStringLiteral("The Sun"));
        QCOMPARE(info.Caption(), QStringLiteral("Information about The Sun"));
        QCOMPARE(info.Image1.Picture().size(), QSize(1024, 1024));
        QCOMPARE(info.Text1.Text(), info.txt_sun.Text());
        // In place: never hidden, not moved.
        QCOMPARE(seen.hides, 0);
        QVERIFY(info.isVisible());
        // Picking from the chooser neither hides nor moves the window, unlike a request from the
        // main window.
        QCOMPARE(QRectF(info.Left(), info.Top(), info.Width(), info.Height()), place);
        // Left and activated again, the chooser reads the stored name.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        info.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&info));
        QCOMPARE(info.Combo1.Text(), QStringLiteral("The Sun"));
        // Entry 4 is the indented Moon; the stored name has no leading spaces.
        pick(info.Combo1, 4);
        QCOMPARE(GENERAL::info_body, QStringLiteral("Earth's Moon"));
        QCOMPARE(info.Caption(), QStringLiteral("Information about Earth's Moon"));
        QCOMPARE(info.Text1.Text(), info.txt_moon.Text());
        info.removeEventFilter(&seen);
    }

    void typing_into_the_chooser_changes_nothing_until_an_entry_is_picked()
    {
        frmSolar& f = main_window();
        f.mnu_info_earth.action()->trigger();
        frm_info& info = shown_info();
        QTest::mouseClick(info.Combo1.lineEdit(), Qt::LeftButton);
        info.Combo1.lineEdit()->selectAll();
        QTest::keyClicks(info.Combo1.lineEdit(), QStringLiteral("Mars"));
        // Return on typed text changes nothing; only picking an entry loads a body.
        QTest::keyClick(info.Combo1.lineEdit(), Qt::Key_Return);
        QCOMPARE(GENERAL::info_body, QStringLiteral("Earth"));
        QCOMPARE(info.Caption(), QStringLiteral("Information about Earth"));
        QCOMPARE(info.Text1.Text(), info.txt_earth.Text());
    }

    void tooltips_off_keep_the_text_tooltip_and_the_picture_names_the_body()
    {
        frmSolar& f = main_window();
        f.mnu_info_mars.action()->trigger();
        frm_info& info = shown_info();
        // The tooltip switch itself belongs to the menu command; its mark is what counts here.
        f.mnu_tooltip.setChecked(false);
        f.mnu_info_Venus.action()->trigger();
        // A new request leaves the text tooltip unchanged, but renames the picture's tooltip
        // without a leading space.
        QCOMPARE(info.Text1.ToolTipText(), QStringLiteral(" A short summary about Mars"));
        QCOMPARE(info.Image1.ToolTipText(), QStringLiteral("Venus"));
        // Rewritten with the mark off: only the picture keeps a tooltip.
        info.apply_tool_tips();
        // With tooltips off, a rewrite leaves only the picture's tooltip, now with a leading
        // space.
        QCOMPARE(info.Image1.ToolTipText(), QStringLiteral(" Venus"));
        for (const QString& tip : {info.Text1.ToolTipText(), info.Combo1.ToolTipText(), info.btn_print.ToolTipText(),
                                   info.btn_print_text.ToolTipText()})
            QVERIFY(tip.isEmpty());
        f.mnu_tooltip.setChecked(true);
        info.apply_tool_tips();
        QCOMPARE(info.Text1.ToolTipText(), QStringLiteral(" A short summary about Venus"));
        QCOMPARE(info.btn_print.ToolTipText(), QStringLiteral(" Click to print the picture above"));
    }

    void the_picture_tooltip_shows_over_the_picture()
    {
        frmSolar& f = main_window();
        f.mnu_info_jupiter.action()->trigger();
        frm_info& info = shown_info();
        const QPoint centre = forms::to_px_rect(info.Image1.Left(), info.Image1.Top(), info.Image1.Width(),
                                                info.Image1.Height())
                                  .center()
                                  .toPoint();
        // Sent directly to the client at Image1's centre, in pixels, as a hover would send it.
        QHelpEvent help(QEvent::ToolTip, centre, info.client().mapToGlobal(centre));
        QApplication::sendEvent(&info.client(), &help);
        // Polled until the tooltip appears, since showing it is not immediate.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Jupiter"));
    }

    void an_unknown_name_changes_only_the_caption_and_the_tooltips()
    {
        frmSolar& f = main_window();
        f.mnu_info_uranus.action()->trigger();
        frm_info& info = shown_info();
        // An unchanged cache key means the picture itself was never replaced.
        const qint64 picture = info.Image1.Picture().cacheKey();
        const QString text = info.Text1.Text();
        // Lower case matches no known body, so only the name-based parts follow it.
        GENERAL::info_body = QStringLiteral("earth");
        GENERAL::load_body_info();
        QCOMPARE(info.Caption(), QStringLiteral("Information about earth"));
        QCOMPARE(info.Image1.ToolTipText(), QStringLiteral("earth"));
        QCOMPARE(info.Text1.ToolTipText(), QStringLiteral(" A short summary about earth"));
        QCOMPARE(info.Image1.Picture().cacheKey(), picture);
        QVERIFY(info.Image1.Visible());
        QCOMPARE(info.Text1.Text(), text);
    }

    void the_layout_keeps_a_centred_square_and_the_minimum_size()
    {
        frmSolar& f = main_window();
        f.mnu_info_saturn.action()->trigger();
        frm_info& info = shown_info();
        // Client sizes in pixels: wide and short, tall and narrow, exactly balanced
        // (the two rooms equal), and both below the minimum.
        const QSize cases[] = {{600, 600}, {400, 734}, {400, 500}, {200, 133}};
        for (const QSize& c : cases) {
            // Sized as the user drags the frame.
            info.resize(c);
            QCoreApplication::processEvents();
            if (c.width() < 300) {
                // Snapped back to the smallest size.
                QCOMPARE(info.Width(), 5000.0f);
                // Within one pixel (15 twips) of the smallest client height.
                QVERIFY(std::abs(info.ScaleHeight() - 7000) <= 15);
            } else {
                QCOMPARE(info.ScaleWidth(), c.width() * 15.0f);
                QCOMPARE(info.ScaleHeight(), c.height() * 15.0f);
            }
            // 1650 is the two 75 margins beside the chooser, the 75 top and bottom margins, the
            // chooser's 315 and Text1's 1035 minimum. 150 is the left and right margins together.
            const float side = std::min(info.ScaleHeight() - 1650, info.ScaleWidth() - 150);
            QCOMPARE(info.Image1.Width(), side);
            QCOMPARE(info.Image1.Height(), side);
            QCOMPARE(info.Image1.Top(), 75.0f);
            QCOMPARE(info.Image1.Left(), (info.ScaleWidth() - side) / 2);
            QCOMPARE(info.Combo1.Top(), 75 + side + 75);
            QCOMPARE(info.Combo1.Left(), 75.0f);
            QCOMPARE(info.btn_print_text.Left() + info.btn_print_text.Width(), info.ScaleWidth() - 75);
            QCOMPARE(info.btn_print.Top(), info.Combo1.Top());
            QCOMPARE(info.Text1.Top(), info.Combo1.Top() + 315 + 75);
            QCOMPARE(info.Text1.Width(), info.ScaleWidth() - 150);
            QVERIFY(info.Text1.Height() >= 1035);
        }
    }

    void closing_hides_and_the_next_request_brings_it_back_as_it_was()
    {
        frmSolar& f = main_window();
        f.mnu_info_moon.action()->trigger();
        frm_info& info = shown_info();
        QCOMPARE(GENERAL::info_body, QStringLiteral("Earth's Moon"));
        info.Move(900, 600, 6600, 9300);
        QCoreApplication::processEvents();
        // The close is refused and the window is only hidden; it stays loaded, which the next
        // request relies on.
        QVERIFY(info.close() == false);
        QVERIFY(!info.isVisible());
        QCOMPARE(forms::loaded<frm_info>(), &info);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        double_click(f, f.lbl_jupiter);
        QCOMPARE(&shown_info(), &info);
        QCOMPARE(info.Caption(), QStringLiteral("Information about Jupiter"));
        // Brought back with the place and size it had when hidden.
        QCOMPARE(QRectF(info.Left(), info.Top(), info.Width(), info.Height()), QRectF(900, 600, 6600, 9300));
    }

    void closing_the_main_window_closes_the_information_window_for_real()
    {
        frmSolar& f = main_window();
        f.mnu_info_earth.action()->trigger();
        QVERIFY(shown_info().isVisible());
        f.close();
        // Closing the main window unloads both forms, not just hides them.
        QVERIFY(!forms::loaded<frm_info>());
        QVERIFY(!forms::loaded<frmSolar>());
    }

    void the_text_is_read_only_decoded_and_its_values_line_up()
    {
        frmSolar& f = main_window();
        for (forms::MenuItem* entry : {&f.mnu_info_sun, &f.mnu_info_earth, &f.mnu_info_moon}) {
            entry->action()->trigger();
            frm_info& info = shown_info();
            // The degree sign shows that the Windows-1252 bytes were decoded.
            QVERIFY(info.Text1.toPlainText().contains(QChar(0x00B0)));
            // Where each fact's value starts: after the TABs of its line.
            QList<int> starts;
            // Measures where the text after each line's last TAB starts, in pixels; lines without
            // a TAB are skipped.
            for (QTextBlock b = info.Text1.document()->begin(); b.isValid(); b = b.next()) {
                const int tab = b.text().lastIndexOf(QLatin1Char('\t'));
                if (tab < 0) continue;
                QTextCursor c(b);
                c.setPosition(b.position() + tab + 1);
                starts << info.Text1.cursorRect(c).left();
            }
            // At least seven lines, the Sun's fact count, so the alignment check is never
            // trivially empty.
            QVERIFY(starts.size() >= 7);
            // Every value starts at the same x, so the TAB stops line the values up into one
            // column.
            for (int x : starts) QCOMPARE(x, starts.front());
        }
        frm_info& info = shown_info();
        const QString before = info.Text1.Text();
        QTest::mouseClick(info.Text1.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        // Typed keys leave the text as it was, since the box is locked.
        QTest::keyClicks(&info.Text1, QStringLiteral("typed"));
        QCOMPARE(info.Text1.Text(), before);
    }

    void f1_opens_help_at_the_window_topic_and_tab_moves_from_the_text_to_the_chooser()
    {
        frmSolar& f = main_window();
        f.mnu_info_pluto.action()->trigger();
        frm_info& info = shown_info();
        QTest::mouseClick(info.Text1.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(info.Text1.hasFocus());
        QTest::keyClick(&info.Text1, Qt::Key_F1);
        // The same topic must come from the text box and from the chooser.
        QCOMPARE(platform::last_help_request().topic, 1087);
        QTest::keyClick(&info.Text1, Qt::Key_Tab);
        // Tab moves on from the text box rather than being typed into it.
        QVERIFY(info.Combo1.hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(platform::last_help_request().topic, 1087);
    }
};

QTEST_MAIN(TestFrmInfo)
#include "test_frm_info.moc"
