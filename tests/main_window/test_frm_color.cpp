// The colour selector: its list, each item applied to the main window, the
// restore of the start-up colours.

#include "analysis/frm_alignments.h"
#include "main_window/frm_color.h"
#include "main_window/frm_solar.h"
#include "main_window/menu_driver.h"
#include "main_window/panel_driver.h"
#include "platform/color_dialog.h"
#include "shared/body_table.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QApplication>
#include <QtTest>

using namespace test_support;
using forms::rgb;

namespace {

// Maps an item's centre from twips to a pixel of the grabbed client image by dividing by 15 and
// flooring. For example, Left 300 and Width 150 give (300 + 75) / 15 = 25. The tests read a disc's
// drawn fill colour at that point.
QPoint pixel_of(const forms::Item& i)
{
    return {qFloor((i.Left() + i.Width() / 2) / 15), qFloor((i.Top() + i.Height() / 2) / 15)};
}

// Whether some pixel of `area` (pixels) is within a few steps of `c`:
// drawn text and thin outlines are antialiased.
bool has_colour_near(const QImage& img, const QRect& area, const QColor& c)
{
    // Scans the rectangle inclusively, top to bottom and left to right, and returns at the first
    // match. An empty rectangle never enters the loop and gives false.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            // Closeness is the sum of the three absolute channel differences, which must be under
            // 90. For example, (230,230,230) against white differs by 75 and matches, while
            // (220,220,220) differs by 105 and does not.
            if (qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < 90) return true;
        }
    return false;
}

// Gathers a control's position and size in its own units, so a whole placement can be compared
// with one QCOMPARE against an exact QRectF.
template <class C>
QRectF place_of(const C& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

QRect pixels_of(const forms::Item& i)
{
    // Divides the twip rectangle by 15 to get pixels. toAlignedRect rounds outward, so a pixel the
    // item only partly covers is still searched by has_colour_near.
    return QRectF(i.Left() / 15, i.Top() / 15, i.Width() / 15, i.Height() / 15).toAlignedRect();
}

}  // namespace

// init builds a fresh Program and recording dialog before every test slot, and cleanup destroys
// them in reverse order, so no colour or queued answer carries from one test to the next.
class TestFrmColor : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;
    // Holds the answers the colour dialog gives, which change() pushes before each click.
    // opened_on records the colour each opening started on, which the tests read back with back()
    // and size().
    std::unique_ptr<platform::RecordingColorDialogs> dialogs;

    // The main window on a fixed date, and the selector opened from the View menu.
    frm_Color& open_selector(frmSolar& f)
    {
        // The date is typed before anything else, so every test draws the planets at the same
        // positions before their pixels are checked.
        type_into(f.Text1, QStringLiteral("8/25/1996"));
        choose(f, f.mnu_view, f.mnu_color);
        // The instance returned here is the one loaded with the main window;
        // window_list_and_closing checks that it is the same object.
        frm_Color& c = forms::form<frm_Color>();
        // A failed wait only warns, so the later checks report what actually went wrong.
        if (!QTest::qWaitForWindowActive(&c)) qWarning("colour selector not active");
        return c;
    }

    // Types the item into the list's box, presses "Change Color", and answers the dialog.
    void change(frm_Color& c, const QString& item, std::optional<forms::Color> answer)
    {
        // The answer is queued before the click, because the click is what opens the dialog.
        // std::nullopt makes that opening end as cancelled.
        dialogs->answers.push_back(answer);
        // Selecting all first makes the typed text replace the box's current text instead of being
        // added to it.
        c.cmb_object.lineEdit()->selectAll();
        QTest::keyClicks(c.cmb_object.lineEdit(), item);
        QTest::mouseClick(&c.Btn_change_color, Qt::LeftButton);
    }

private slots:
    void init()
    {
        program = std::make_unique<Program>();
        dialogs = std::make_unique<platform::RecordingColorDialogs>();
    }
    void cleanup()
    {
        dialogs.reset();
        program.reset();
    }

    // The selector is loaded, hidden, as soon as the main window starts. Closing it only hides it,
    // and opening it again from the menu keeps the chosen item.
    void window_list_and_closing()
    {
        frmSolar& f = start_main_window();
        frm_Color* loaded = forms::loaded<frm_Color>();
        QVERIFY(loaded && !loaded->Visible());
        QCOMPARE(loaded->Caption(), QStringLiteral("Color Selector"));
        QCOMPARE(loaded->cmb_object.Text(), QStringLiteral("Background"));
        QStringList items;
        for (int i = 0; i < loaded->cmb_object.ListCount(); ++i) items << loaded->cmb_object.List(i);
        QCOMPARE(items, QStringList({"Background", "Sun", "Mercury", "Venus", "Earth", "Moon", "Mars", "Jupiter",
                                     "Saturn", "Uranus", "Neptune", "Pluto", "Labels", "Orbits", "Alignment Lines"}));
        // The height may differ by up to 15 twips, which is one pixel at the 15-twips-per-pixel
        // scale used throughout this file.
        QCOMPARE(loaded->ScaleWidth(), 2805.0f);
        QVERIFY(qAbs(loaded->ScaleHeight() - 1600) < 15);  // to the pixel
        // The selector is centred: its left edge is half the screen width minus half its own
        // width, and its top is worked out the same way.
        QCOMPARE(loaded->Left(), forms::Screen::Width() / 2 - loaded->Width() / 2);
        QCOMPARE(loaded->Top(), forms::Screen::Height() / 2 - loaded->Height() / 2);
        // Its controls.
        QVERIFY(loaded->cmb_object.isEditable());
        // Placements are exact twip rectangles. The list and both buttons share left 240 and width
        // 2292 and stack downward.
        QCOMPARE(place_of(loaded->cmb_object), QRectF(240, 190, 2292, 315));
        QCOMPARE(loaded->Btn_change_color.Caption(), QStringLiteral("Change Color"));
        QCOMPARE(place_of(loaded->Btn_change_color), QRectF(240, 550, 2292, 372));
        QCOMPARE(loaded->btn_restore_color.Caption(), QStringLiteral("Restore Colors"));
        QCOMPARE(place_of(loaded->btn_restore_color), QRectF(240, 1030, 2292, 372));

        frm_Color& c = open_selector(f);
        QCOMPARE(&c, loaded);
        QVERIFY(c.Visible());
        // Tab runs from the list through the two buttons.
        c.cmb_object.setFocus();
        // The key press goes to whichever widget QApplication reports as focused, so each press
        // follows the focus to its next step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &c.Btn_change_color);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &c.btn_restore_color);
        // In the list checked above, index 0 is Background and index 1 is Sun, so index 6 lands on
        // Mars.
        c.cmb_object.setListIndex(6);  // "Mars"
        // After closing, the same object stays loaded. Choosing the menu item again shows it with
        // Mars still selected.
        c.close();
        QVERIFY(!c.Visible());
        QCOMPARE(forms::loaded<frm_Color>(), &c);
        choose(f, f.mnu_view, f.mnu_color);
        QVERIFY(c.Visible());
        QCOMPARE(c.cmb_object.Text(), QStringLiteral("Mars"));
    }

    // Each body's item: the colour the disc starts with, the dialog opening on
    // it, the new colour on that disc alone, and "Restore Colors" bringing the
    // start colour back.
    void each_body_item_colours_its_disc_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("disc");  // index in f.disc; -1 the Sun
        QTest::addColumn<QColor>("start");
        // Each row's start colour is the disc's fill at start-up, which Restore Colors must return
        // exactly.
        QTest::newRow("Sun") << "Sun" << -1 << QColor(255, 255, 0);
        QTest::newRow("Mercury") << "Mercury" << int(body::Mercury) << QColor(255, 255, 255);
        QTest::newRow("Venus") << "Venus" << int(body::Venus) << QColor(255, 0, 255);
        QTest::newRow("Earth") << "Earth" << int(body::Earth) << QColor(0, 0, 255);
        QTest::newRow("Moon") << "Moon" << int(body::Moon) << QColor(255, 255, 255);
        QTest::newRow("Mars") << "Mars" << int(body::Mars) << QColor(255, 0, 0);
        QTest::newRow("Jupiter") << "Jupiter" << int(body::Jupiter) << QColor(255, 128, 0);
        QTest::newRow("Saturn") << "Saturn" << int(body::Saturn) << QColor(192, 192, 0);
        QTest::newRow("Uranus") << "Uranus" << int(body::Uranus) << QColor(0, 255, 0);
        QTest::newRow("Neptune") << "Neptune" << int(body::Neptune) << QColor(0, 255, 255);
        QTest::newRow("Pluto") << "Pluto" << int(body::Pluto) << QColor(128, 128, 128);
    }
    void each_body_item_colours_its_disc()
    {
        QFETCH(QString, item);
        QFETCH(int, disc);
        QFETCH(QColor, start);
        frmSolar& f = start_main_window();
        frm_Color& c = open_selector(f);
        // The Sun is not held in f.disc, so a disc value of -1 picks f.Sun instead of indexing the
        // array.
        forms::Shape& d = disc < 0 ? f.Sun : *f.disc[disc];
        QCOMPARE(forms::to_qcolor(d.FillColor()), start);
        change(c, item, rgb(200, 40, 160));
        // The dialog must open on the disc's current fill, that is, the start colour of the row.
        QCOMPARE(forms::to_qcolor(dialogs->opened_on.back()), start);
        QCOMPARE(d.FillColor(), rgb(200, 40, 160));
        // The drawn pixel at the disc's centre is compared as well as the property, which proves
        // the window repainted with the new fill.
        QCOMPARE(f.client().grab().toImage().pixelColor(pixel_of(d)), QColor(200, 40, 160));
        // Only shapes in f.disc are scanned. For the Sun row this checks that no planet disc
        // picked up the new colour.
        for (forms::Shape* other : f.disc)
            if (other != &d) QVERIFY(other->FillColor() != rgb(200, 40, 160));
        QTest::mouseClick(&c.btn_restore_color, Qt::LeftButton);
        QCOMPARE(forms::to_qcolor(d.FillColor()), start);
        QCOMPARE(f.client().grab().toImage().pixelColor(pixel_of(d)), start);
    }

    void background_labels_and_orbits()
    {
        frmSolar& f = start_main_window();
        frm_Color& c = open_selector(f);

        // The window and the eight panel controls on it take the background;
        // their texts turn white on black only.
        const auto panel = [&f] {
            QStringList seen;
            const auto both = [&seen](const char* name, forms::Color back, forms::Color fore) {
                seen << QStringLiteral("%1 %2 on %3")
                            .arg(QLatin1String(name), forms::to_qcolor(fore).name(), forms::to_qcolor(back).name());
            };
            const auto check = [&seen](const char* name, const forms::CheckBox& b) {
                seen << QStringLiteral("%1 %2 on %3")
                            .arg(QLatin1String(name), b.palette().color(QPalette::WindowText).name(),
                                 b.palette().color(QPalette::Window).name());
            };
            seen << QStringLiteral("window on ") + forms::to_qcolor(f.BackColor()).name();
            both("lbl_speed", f.lbl_speed.BackColor(), f.lbl_speed.ForeColor());
            both("lbl_min_dia", f.lbl_min_dia.BackColor(), f.lbl_min_dia.ForeColor());
            both("lbl_date", f.lbl_date.BackColor(), f.lbl_date.ForeColor());
            both("frame_Moon_Phase", f.frame_Moon_Phase.BackColor(), f.frame_Moon_Phase.ForeColor());
            both("Frame_scales", f.Frame_scales.BackColor(), f.Frame_scales.ForeColor());
            check("chk_planets_to_scale", f.chk_planets_to_scale);
            check("chk_to_scale", f.chk_to_scale);
            check("chk_sun_to_scale", f.chk_sun_to_scale);
            return seen;
        };
        // Builds the expected list in the same order as panel, with one text colour and one back
        // colour shared by all eight controls.
        const auto all = [](const char* text, const char* back) {
            QStringList seen = {QStringLiteral("window on ") + QLatin1String(back)};
            for (const char* name : {"lbl_speed", "lbl_min_dia", "lbl_date", "frame_Moon_Phase", "Frame_scales",
                                     "chk_planets_to_scale", "chk_to_scale", "chk_sun_to_scale"})
                seen << QStringLiteral("%1 %2 on %3").arg(QLatin1String(name), QLatin1String(text), QLatin1String(back));
            return seen;
        };
        // Black, then (1,0,0), then black again: only exact black turns the texts white. A red one
        // step above black already keeps them black.
        change(c, QStringLiteral("Background"), rgb(0, 0, 0));
        QCOMPARE(panel(), all("#ffffff", "#000000"));
        change(c, QStringLiteral("Background"), rgb(1, 0, 0));
        QCOMPARE(panel(), all("#000000", "#010000"));
        change(c, QStringLiteral("Background"), rgb(0, 0, 0));

        // Black: the panel's texts turn white, as drawn.
        QImage img = f.client().grab().toImage();
        // Pixel (40,300) of the client area is read as plain window background.
        QCOMPARE(img.pixelColor(40, 300), QColor(0, 0, 0));
        QCOMPARE(f.lbl_speed.BackColor(), rgb(0, 0, 0));
        QCOMPARE(f.lbl_speed.ForeColor(), rgb(255, 255, 255));
        // The minimum-diameter caption is antialiased, so the test searches its area for a
        // near-white pixel instead of reading a single one.
        QVERIFY(has_colour_near(img, pixels_of(f.lbl_min_dia), Qt::white));
        QCOMPARE(f.Frame_scales.BackColor(), rgb(0, 0, 0));
        QCOMPARE(f.Frame_scales.ForeColor(), rgb(255, 255, 255));
        QCOMPARE(f.chk_to_scale.palette().color(QPalette::WindowText), QColor(Qt::white));
        // A pixel 2 in from the check box's top right corner lies beside its caption and shows the
        // black background.
        QCOMPARE(f.chk_sun_to_scale.grab().toImage().pixelColor(f.chk_sun_to_scale.width() - 2, 2), QColor(0, 0, 0));
        // Any other colour, however dark, keeps them black.
        change(c, QStringLiteral("Background"), rgb(1, 0, 0));
        QCOMPARE(f.lbl_date.ForeColor(), rgb(0, 0, 0));
        QCOMPARE(f.frame_Moon_Phase.ForeColor(), rgb(0, 0, 0));
        QCOMPARE(f.chk_planets_to_scale.palette().color(QPalette::WindowText), QColor(Qt::black));
        // The dialog opened on the background current at the click, which was black from the
        // previous change.
        QCOMPARE(dialogs->opened_on.back(), rgb(0, 0, 0));

        // Labels: the dialog opens on the Sun's label; all ten change.
        f.lbl_sun.setForeColor(rgb(9, 9, 9));
        change(c, QStringLiteral("Labels"), rgb(0, 200, 0));
        QCOMPARE(dialogs->opened_on.back(), rgb(9, 9, 9));
        img = f.client().grab().toImage();
        // Ten labels are checked; the Moon has no label in this list.
        for (const forms::Label* l : {&f.lbl_sun, &f.lbl_mercury, &f.lbl_venus, &f.lbl_earth, &f.lbl_mars,
                                      &f.lbl_jupiter, &f.lbl_saturn, &f.lbl_uranus, &f.lbl_neptune, &f.lbl_pluto})
            QCOMPARE(l->ForeColor(), rgb(0, 200, 0));
        QVERIFY(has_colour_near(img, pixels_of(f.lbl_jupiter), QColor(0, 200, 0)));

        // Orbits: the dialog opens on Mercury's orbit (a system colour at design).
        change(c, QStringLiteral("Orbits"), rgb(250, 120, 0));
        // The dialog opens on Mercury's orbit border, which is the system workspace colour and not
        // a plain RGB value.
        QCOMPARE(dialogs->opened_on.back(), forms::sys_app_workspace);
        img = f.client().grab().toImage();
        // Entries of f.orbit may be null and are skipped.
        for (const forms::Shape* o : f.orbit)
            if (o) QCOMPARE(o->BorderColor(), rgb(250, 120, 0));
        // The rightmost point of Mars's orbit.
        const QPoint right(qFloor((f.Mars_Orbit.Left() + f.Mars_Orbit.Width()) / 15), qFloor((f.Mars_Orbit.Top() + f.Mars_Orbit.Height() / 2) / 15));
        QVERIFY(has_colour_near(img, QRect(right - QPoint(2, 1), QSize(4, 3)), QColor(250, 120, 0)));

        // Restore Colors: all back, Mercury's orbit with the saved orbit colour.
        QTest::mouseClick(&c.btn_restore_color, Qt::LeftButton);
        img = f.client().grab().toImage();
        // Restore returns the window to the system button face colour, both as a property and as
        // drawn, and puts the panel's texts back to black.
        QCOMPARE(f.BackColor(), forms::sys_button_face);
        QCOMPARE(img.pixelColor(40, 300), forms::to_qcolor(forms::sys_button_face));
        QCOMPARE(panel(), all("#000000", qPrintable(forms::to_qcolor(forms::sys_button_face).name())));
        QCOMPARE(f.lbl_speed.ForeColor(), rgb(0, 0, 0));
        QCOMPARE(f.chk_to_scale.palette().color(QPalette::WindowText), QColor(Qt::black));
        for (const forms::Shape* o : f.orbit)
            if (o) QCOMPARE(o->BorderColor(), rgb(128, 128, 128));
        QCOMPARE(f.lbl_jupiter.ForeColor(), rgb(0, 0, 255));
        QCOMPARE(f.Sun.FillColor(), rgb(255, 255, 0));
    }

    // The three scale check boxes: their squares are the system's whatever the
    // background, and either restore gives back exactly the start-up look.
    void background_leaves_the_tick_squares_and_restores_give_the_start_look()
    {
        frmSolar& f = start_main_window();
        const std::array<forms::CheckBox*, 3> boxes = {&f.chk_to_scale, &f.chk_planets_to_scale, &f.chk_sun_to_scale};
        // Ticking one box means a tick is compared as well as empty squares. processEvents lets it
        // repaint before the images are grabbed.
        f.chk_sun_to_scale.setValue(1);  // a tick too, not only empty squares
        QCoreApplication::processEvents();
        const auto looks = [&] {
            std::vector<QImage> all;
            // Converting to RGB32 gives every grab the same format, so QImage equality compares
            // pixels only.
            for (forms::CheckBox* b : boxes) all.push_back(b->grab().toImage().convertToFormat(QImage::Format_RGB32));
            return all;
        };
        // Inside the square's outline, which follows the window around it.
        const auto square = [](forms::CheckBox& b, const QImage& img) {
            QStyleOptionButton opt;
            opt.initFrom(&b);
            // Takes the style's indicator rectangle shrunk by 2 pixels on each side, which leaves
            // out the outline that follows the background.
            return img.copy(b.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, &b).adjusted(2, 2, -2, -2));
        };
        const std::vector<QImage> at_start = looks();
        const QImage empty = square(*boxes[0], at_start[0]);
        // At start-up the inside of an empty square is white.
        QCOMPARE(empty.pixelColor(empty.rect().center()), QColor(255, 255, 255));

        frm_Color& c = open_selector(f);
        // With both a black and a navy background, the inside of each square must be
        // pixel-for-pixel what it was at start.
        for (const forms::Color back : {rgb(0, 0, 0), rgb(0, 0, 128)}) {
            change(c, QStringLiteral("Background"), back);
            const std::vector<QImage> now = looks();
            // Two pixels in from the top right corner, the first box shows the chosen background.
            QCOMPARE(now[0].pixelColor(now[0].width() - 2, 2), forms::to_qcolor(back));  // behind the caption
            for (std::size_t i = 0; i < boxes.size(); ++i)
                QCOMPARE(square(*boxes[i], now[i]), square(*boxes[i], at_start[i]));
        }
        QTest::mouseClick(&c.btn_restore_color, Qt::LeftButton);
        // Restore Colors gives back the exact start-up images of all three boxes.
        QVERIFY(looks() == at_start);

        // The second path to the start look is the main window's Ctrl+D. The window is activated
        // first so that the shortcut reaches it.
        change(c, QStringLiteral("Background"), rgb(0, 0, 0));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
        f.chk_sun_to_scale.setValue(1);  // Restore Defaults clears the boxes
        QCoreApplication::processEvents();
        QVERIFY(looks() == at_start);
    }

    void restore_colors_gives_every_disc_its_start_colour()
    {
        frmSolar& f = start_main_window();
        frm_Color& c = open_selector(f);
        // Five discs all get the same near-black colour before a single restore.
        for (const char* item : {"Sun", "Earth", "Moon", "Mars", "Pluto"}) change(c, QString::fromLatin1(item), rgb(7, 7, 7));
        QTest::mouseClick(&c.btn_restore_color, Qt::LeftButton);
        const QImage img = f.client().grab().toImage();
        const std::pair<const forms::Shape*, QColor> expected[] = {
            {&f.Sun, QColor(255, 255, 0)}, {&f.Earth, QColor(0, 0, 255)}, {&f.Luna, QColor(255, 255, 255)},
            {&f.Mars, QColor(255, 0, 0)},  {&f.Pluto, QColor(128, 128, 128)}};
        // f.Luna is the Moon's disc. Every centre pixel must show its start colour again after the
        // one restore.
        for (const auto& [disc, colour] : expected) QCOMPARE(img.pixelColor(pixel_of(*disc)), colour);
    }

    void cancel_and_unknown_texts_change_nothing()
    {
        frmSolar& f = start_main_window();
        frm_Color& c = open_selector(f);
        // A cancelled dialog leaves Venus at its start fill.
        change(c, QStringLiteral("Venus"), std::nullopt);  // cancelled
        QCOMPARE(f.Venus.FillColor(), rgb(255, 0, 255));
        change(c, QStringLiteral("Jupiter"), rgb(1, 1, 1));
        // Another letter case names no item: the dialog opens on its last colour, nothing is applied.
        change(c, QStringLiteral("jupiter"), rgb(2, 2, 2));
        QCOMPARE(dialogs->opened_on.back(), rgb(1, 1, 1));
        QCOMPARE(f.Jupiter.FillColor(), rgb(1, 1, 1));
        // Three openings are recorded, including the cancelled one and the unknown name, so each
        // click opens the dialog whether or not anything is applied.
        QCOMPARE(dialogs->opened_on.size(), std::size_t(3));
    }

    void alignment_colour_redraws_the_lines_while_find_alignments_is_ticked()
    {
        frmSolar& f = start_main_window();
        // The fixed date places Earth and Neptune where the line between them is expected.
        type_into(f.Text1, QStringLiteral("8/25/1996"));
        // Opening the finder ticks "Find alignments": Earth to Neptune is drawn in red.
        f.mnu_align_set.action()->trigger();
        frm_alignments& finder = forms::form<frm_alignments>();
        QVERIFY(QTest::qWaitForWindowActive(&finder));
        QCOMPARE(finder.chk_alignments.Value(), 1);
        // The 5 by 5 pixel box sits on the midpoint of the Earth and Neptune centres, which lies
        // on the line drawn between them.
        const QPoint mid = ((pixel_of(f.Earth) + pixel_of(f.Neptune)) / 2);
        const QRect around(mid - QPoint(2, 2), QSize(5, 5));
        QVERIFY(has_colour_near(f.client().grab().toImage(), around, Qt::red));

        frm_Color& c = open_selector(f);
        change(c, QStringLiteral("Alignment Lines"), rgb(0, 160, 0));
        QImage img = f.client().grab().toImage();
        QVERIFY(has_colour_near(img, around, QColor(0, 160, 0)));
        // Once redrawn, no red is left near the midpoint, so the old line was not simply drawn
        // over.
        QVERIFY(!has_colour_near(img, around, Qt::red));

        // Restore Colors searches again, in red, and shows the finder closed meanwhile.
        finder.close();
        // Closing the finder leaves the client with nothing drawn.
        QVERIFY(!f.client().has_drawing());
        // While the alignment colour differs from its start value, Restore Colors runs the search
        // again in red and shows the finder again.
        QTest::mouseClick(&c.btn_restore_color, Qt::LeftButton);
        QVERIFY(forms::form<frm_alignments>().Visible());
        img = f.client().grab().toImage();
        QVERIFY(has_colour_near(img, around, Qt::red));
        // Unchanged since: no search, nothing drawn.
        f.Cls();
        // After Cls, a second restore with the colour already at its start value draws nothing.
        QTest::mouseClick(&c.btn_restore_color, Qt::LeftButton);
        QVERIFY(!f.client().has_drawing());
    }

    void alignment_colour_is_stored_and_restored()
    {
        frmSolar& f = start_main_window();
        frm_Color& c = open_selector(f);
        change(c, QStringLiteral("Alignment Lines"), rgb(0, 128, 255));
        // The dialog opens on red, the value GENERAL::alignment_color has at start-up.
        QCOMPARE(dialogs->opened_on.back(), rgb(255, 0, 0));
        QCOMPARE(GENERAL::alignment_color, rgb(0, 128, 255));
        // "Find alignments" is clear: nothing is drawn now.
        QVERIFY(!f.client().has_drawing());
        QTest::mouseClick(&c.btn_restore_color, Qt::LeftButton);
        // Restore Colors puts the stored alignment colour back to red even though no lines were
        // drawn.
        QCOMPARE(GENERAL::alignment_color, rgb(255, 0, 0));
    }
};

// QTEST_MAIN supplies a main that creates the QApplication and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFrmColor)
#include "test_frm_color.moc"
