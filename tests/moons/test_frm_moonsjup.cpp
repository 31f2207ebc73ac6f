#include "main_window/frm_solar.h"
#include "forms/fonts.h"
#include "moons/frm_moonsjup.h"
#include "moons/moon_model.h"
#include "moons/time_zones.h"
#include "orrery/orbital_model.h"
#include "platform/help.h"
#include "platform/regional.h"
#include "support/calendar.h"
#include "support/design.h"
#include "support/files.h"
#include "support/pick.h"
#include "support/program.h"
#include "support/stack_watch.h"
#include "support/warnings.h"

#include <QAbstractItemView>
#include <QDate>
#include <QRegularExpression>
#include <QtTest>
#include <optional>
#include <unistd.h>

using test_support::any_state;
using test_support::Designed;
using test_support::differences;
using test_support::look;
using test_support::Program;
using test_support::read_all;
using test_support::write_all;

namespace {

QString prompts(const Program& p)
{
    const std::vector<QString> all = p.messages.prompts();
    return QStringList(all.begin(), all.end()).join(QLatin1Char('|'));
}

void type_into(forms::TextBox& box, const QString& text)
{
    box.setText(QString());
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Return);
}

// Where the model puts moon i (1 to 4) for what the boxes show, in each view;
// at the zone given, else at the zone box's.
moon_model::ViewPoint expected(const frm_Moonsjup& f, int i, bool earth_view, std::optional<double> zone = {})
{
    const QDate d = *platform::parse_date(f.txt_date.Text());
    const QTime t = *platform::parse_time(f.txt_time.Text());
    moon_model::Instant at{d.year(), d.month(), d.day(), t.hour(), t.minute(),
                           zone.value_or(forms::Val(f.txt_time_zone.Text())), f.chk_DST.Value() == 1 ? 1.0 : 0.0};
    const double angle = moon_model::reduce_angle(moon_model::compute(at).angles.u[static_cast<std::size_t>(i - 1)]);
    const double tilt = earth_view ? forms::Val(f.txt_angle2.Text()) : f.VScroll1.Value();
    const forms::PictureBox& view = earth_view ? f.Picture2 : f.Picture1;
    return moon_model::project(angle, moon_model::orbit_radius_km[static_cast<std::size_t>(i - 1)], 0,
                               f.chk_mirror.Value() == 1 ? 1 : -1, tilt, view.Width(), view.Height(), f.km_per_twip);
}

bool near(double a, double b) { return qAbs(a - b) < 0.01; }

// Every circle centred where the model puts its moon.
bool moons_follow_the_model(const frm_Moonsjup& f, std::optional<double> zone = {})
{
    for (int i = 1; i <= 4; ++i) {
        for (bool earth : {false, true}) {
            const forms::Shape& s = *(earth ? f.earth_moon : f.pole_moon)[static_cast<std::size_t>(i)];
            const auto p = expected(f, i, earth, zone);
            if (!near(s.Left() + s.Width() / 2, p.x) || !near(s.Top() + s.Height() / 2, p.y)) {
                qWarning("moon %d (%s view) at %g,%g, model %g,%g", i, earth ? "Earth" : "pole",
                         s.Left() + s.Width() / 2, s.Top() + s.Height() / 2, p.x, p.y);
                return false;
            }
        }
    }
    return true;
}

QPointF centre(const forms::Shape& s) { return {s.Left() + s.Width() / 2, s.Top() + s.Height() / 2}; }

}  // namespace

class TestFrmMoonsjup : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    QString ini() const { return time_zones::file_path(program->folder.path()); }

    frm_Moonsjup& shown()
    {
        frm_Moonsjup& f = forms::form<frm_Moonsjup>();
        f.Show();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) qWarning("moons window not active");
        return f;
    }

    // The program ends and starts again: the window reads its file afresh.
    frm_Moonsjup& restarted()
    {
        GENERAL::app_closing = true;
        forms::unload<frm_Moonsjup>();
        GENERAL::app_closing = false;
        return forms::form<frm_Moonsjup>();
    }

    void set_date_2000(frm_Moonsjup& f)
    {
        type_into(f.txt_date, QStringLiteral("1/1/2000"));
        type_into(f.txt_time, QStringLiteral("12:00 AM"));
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void loads_hidden_at_start_and_opens_from_the_main_window()
    {
        frmSolar& main = forms::form<frmSolar>();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        frm_Moonsjup* moons = forms::loaded<frm_Moonsjup>();
        QVERIFY(moons);
        QVERIFY(!moons->Visible());
        QCOMPARE(read_all(ini()), time_zones::default_contents());
        QVERIFY(main.mnu_jupiter.Enabled());

        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_J, Qt::ControlModifier);
        QVERIFY(moons->Visible());
        QCOMPARE(moons->Caption(), QStringLiteral("Galilean Moons Simulator"));

        QTest::mouseClick(&moons->btn_exit, Qt::LeftButton);
        QVERIFY(!moons->Visible());
        QCOMPARE(forms::loaded<frm_Moonsjup>(), moons);  // only hidden
        QTest::mouseClick(&main.btn_moons, Qt::LeftButton);
        QVERIFY(moons->Visible());
        QCOMPARE(forms::loaded<frm_Moonsjup>(), moons);

        // The program's end unloads it after the alignment finder, writing the file once more.
        QFile::remove(ini());
        main.mnu_exit.action()->trigger();
        QVERIFY(forms::loaded<frm_Moonsjup>() == nullptr);
        QVERIFY(QFile::exists(ini()));
        QVERIFY(program->messages.messages.empty());
    }

    void start_state()
    {
        frm_Moonsjup& f = shown();
        QCOMPARE(f.txt_date.Text(), platform::short_date(QDate::currentDate()));
        QCOMPARE(f.HScroll1.Value(), int(orbital_model::date_to_day_number(QDate::currentDate())));
        QCOMPARE(f.HScroll1.Min(), -29769);
        QCOMPARE(f.HScroll1.Max(), 32691);
        QCOMPARE(f.HScroll2.Max(), 1439);
        const QTime shown_time = *platform::parse_time(f.txt_time.Text());
        QCOMPARE(shown_time.second(), 0);
        QCOMPARE(f.HScroll2.Value(), shown_time.hour() * 60 + shown_time.minute());
        QCOMPARE(f.cmb_time_zone.ListCount(), 31);
        QCOMPARE(f.cmb_time_zone.Text(), time_zones::start_text());
        QCOMPARE(f.cmb_time_zone.ListIndex(), 13);
        QCOMPARE(f.txt_time_zone.Text(), QStringLiteral("0"));
        QCOMPARE(f.chk_DST.Value(), 0);
        QCOMPARE(f.txt_angle2.Text(), QStringLiteral("3.0"));
        QVERIFY(!f.txt_angle2.Visible());
        QVERIFY(!f.shp_io_orbit_2.Visible());
        QVERIFY(f.Shp_Callisto_Orbit.Visible());
        QVERIFY(f.lbl_jupiter2.Visible());
        QCOMPARE(f.mirror_sign, std::int16_t(1));
        QVERIFY(f.btn_print.isVisible());
        QVERIFY(f.btn_print.Enabled());
        QCOMPARE(f.IO.Width(), 75.0f);  // 5 pixels
        QVERIFY(moons_follow_the_model(f));
    }

    // Loaded hidden, as at program start: the layout waits for the first
    // showing, so every control stands where it was designed, with the texts
    // the load wrote (today, now, the zone of a new Timezone.ini).
    void the_controls_as_designed()
    {
        const CalendarOn day(QDate(2010, 6, 15));
        frm_Moonsjup& f = forms::form<frm_Moonsjup>();
        QVERIFY(!f.Visible());
        QCOMPARE(f.Caption(), QStringLiteral("Galilean Moons Simulator"));
        const int minute = f.HScroll2.Value();
        const QString time = platform::long_time(QTime(minute / 60, minute % 60));
        const int day_number = static_cast<int>(QDate(1996, 8, 25).daysTo(QDate(2010, 6, 15)));
        const std::vector<Designed> rows = {
            {"lbl_speed", look(f.lbl_speed), {"label, right-aligned", "Speed", -1, 30, 120, 612, 252}},
            {"txt_step2", look(f.txt_step2), {"text box", "30", -1, 720, 60, 612, 288}},
            {"HScroll1", look(f.HScroll1),
             {"horizontal scroll bar", "-29769..32691, 1/7", day_number, 1440, 60, 2532, 288}},
            {"txt_date", look(f.txt_date), {"text box, centred", "6/15/2010", -1, 4080, 60, 972, 288}},
            {"btn_Today", look(f.btn_Today), {"button", "Today", -1, 5160, 60, 650, 288}},
            {"btn_test2", look(f.btn_test2), {"button", "Start", -1, 5880, 60, 600, 288}},
            {"btn_exit", look(f.btn_exit), {"button", "Exit", -1, 6550, 60, 550, 288}},
            {"Label2", look(f.Label2), {"label, right-aligned", "Moon Size", -1, 0, 480, 900, 252}},
            {"txt_moon_size", look(f.txt_moon_size), {"text box", "5", -1, 960, 420, 372, 288}},
            {"HScroll2", look(f.HScroll2), {"horizontal scroll bar", "0..1439, 1/30", minute, 1440, 420, 2532, 288}},
            {"txt_time", look(f.txt_time), {"text box, centred", time, -1, 4080, 420, 972, 288}},
            {"btn_Now", look(f.btn_Now), {"button", "Now", -1, 5160, 420, 650, 288}},
            {"Command2", look(f.Command2), {"button", "Help", -1, 5880, 420, 600, 288}},
            {"btn_print", look(f.btn_print), {"button", "Print", -1, 6550, 420, 550, 288}},
            {"Label1", look(f.Label1), {"label, right-aligned", "GMT", -1, 0, 828, 492, 252}},
            // "+0" as designed, read back from the new file as its number.
            {"txt_time_zone", look(f.txt_time_zone), {"text box, centred", "0", -1, 600, 780, 612, 288}},
            {"chk_DST", look(f.chk_DST), {"check box", "DST", 0, 1320, 840, 720, 192}},
            {"cmb_time_zone", look(f.cmb_time_zone),
             {"combo box", "(GMT+00:00) Greenwich, London, Lisbon", -1, 2040, 780, 5052, 315}},
            {"Picture1", look(f.Picture1), {"picture box", "", -1, 120, 1130, 6700, 4600}},
            {"VScroll1", look(f.VScroll1), {"vertical scroll bar", "0..90, 1/5", 90, 6855, 1130, 252, 4260}},
            {"txt_angle", look(f.txt_angle), {"text box, centred", "90", -1, 6840, 5420, 288, 288}},
            {"Picture2", look(f.Picture2), {"picture box", "", -1, 120, 5760, 6700, 564}},
            // "3" as designed, "3.0" from the new file.
            {"txt_angle2", look(f.txt_angle2), {"text box, centred", "3.0", -1, 0, 0, 372, 288, false}},
            {"chk_labels", look(f.chk_labels), {"check box", "Show Labels", 1, 240, 6390, 1332, 252}},
            {"chk_orbits", look(f.chk_orbits), {"check box", "Show Orbits", 1, 1920, 6390, 1332, 252}},
            {"chk_mirror", look(f.chk_mirror),
             {"check box", "Telescope  View  ( Left - Right  Reversed )", 1, 3480, 6390, 3612, 252}},
        };
        const QString wrong = differences(rows);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(f.txt_angle2.parentWidget(), static_cast<QWidget*>(&f.Picture2));
    }

    // Both views' circles, ovals and labels as a user sees them at start.
    void the_bodies_of_both_views_as_designed()
    {
        frm_Moonsjup& f = shown();
        const forms::Color red = forms::rgb(255, 0, 0), yellow = forms::rgb(255, 255, 0),
                           green = forms::rgb(0, 255, 0), blue = forms::rgb(0, 0, 255),
                           orange = forms::rgb(255, 128, 0), black = forms::rgb(0, 0, 0),
                           grey = forms::rgb(128, 128, 128);
        struct Body {
            const char* name;
            const forms::Shape& shape;
            forms::Shape::Kind kind;
            const forms::PictureBox& view;
            std::optional<forms::Color> fill;    // none: not filled
            std::optional<forms::Color> border;  // none: left to the drawing
            bool shown;
        };
        using K = forms::Shape::Kind;
        const forms::PictureBox &pole = f.Picture1, &earth = f.Picture2;
        const Body bodies[] = {
            {"IO", f.IO, K::Circle, pole, red, {}, true},
            {"Europa", f.Europa, K::Circle, pole, yellow, {}, true},
            {"Ganymede", f.Ganymede, K::Circle, pole, green, {}, true},
            {"Callisto", f.Callisto, K::Circle, pole, blue, {}, true},
            {"IO_2", f.IO_2, K::Circle, earth, red, {}, true},
            {"Europa_2", f.Europa_2, K::Circle, earth, yellow, {}, true},
            {"Ganymede_2", f.Ganymede_2, K::Circle, earth, green, {}, true},
            {"Callisto_2", f.Callisto_2, K::Circle, earth, blue, {}, true},
            {"shp_Jupiter", f.shp_Jupiter, K::Circle, pole, orange, black, true},
            {"Shp_jupiter_2", f.Shp_jupiter_2, K::Circle, earth, orange, black, true},
            {"Shp_Io_Orbit", f.Shp_Io_Orbit, K::Oval, pole, {}, grey, true},
            {"Shp_Europa_Orbit", f.Shp_Europa_Orbit, K::Oval, pole, {}, grey, true},
            {"Shp_Ganymede_Orbit", f.Shp_Ganymede_Orbit, K::Oval, pole, {}, grey, true},
            {"Shp_Callisto_Orbit", f.Shp_Callisto_Orbit, K::Oval, pole, {}, grey, true},
            {"shp_io_orbit_2", f.shp_io_orbit_2, K::Oval, earth, {}, red, false},
            {"Shp_Europa_Orbit_2", f.Shp_Europa_Orbit_2, K::Oval, earth, {}, yellow, false},
            {"Shp_Ganymede_Orbit_2", f.Shp_Ganymede_Orbit_2, K::Oval, earth, {}, green, false},
            {"Shp_Callisto_Orbit_2", f.Shp_Callisto_Orbit_2, K::Oval, earth, {}, blue, false},
        };
        for (const Body& b : bodies) {
            QVERIFY2(b.shape.shape() == b.kind, b.name);
            QVERIFY2(&b.shape.container() == &b.view, b.name);
            QVERIFY2((b.shape.FillStyle() == 0) == b.fill.has_value(), b.name);
            if (b.fill) QVERIFY2(b.shape.FillColor() == *b.fill, b.name);
            if (b.border) QVERIFY2(b.shape.BorderStyle() == 1 && b.shape.BorderColor() == *b.border, b.name);
            QVERIFY2(b.shape.Visible() == b.shown, b.name);
        }
        const std::pair<const forms::Label&, const char*> labels[] = {
            {f.lbl_Io, "Io"}, {f.lbl_Europa, "Europa"}, {f.lbl_Ganymede, "Ganymede"},
            {f.lbl_Callisto, "Callisto"}, {f.lbl_jupiter2, "Jupiter"}};
        for (const auto& [label, caption] : labels) {
            QCOMPARE(label.Caption(), QString::fromLatin1(caption));
            QVERIFY2(&label.container() == &f.Picture1, caption);
            QVERIFY2(label.ForeColor() == blue, caption);
            QVERIFY2(label.font() == forms::small_fonts(), caption);
            QVERIFY2(label.Visible(), caption);
        }
    }

    // Each entry of the zone list, picked by its user, writes its offset, and
    // the moons stand where that offset puts them.
    void every_zone_entry_gives_its_offset_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("offset");
        const std::pair<const char*, const char*> zones[] = {
            {"(GMT-12:00) Eniwetok, Kwajalein", "-12"},
            {"(GMT-11:00) Midway Island, Samoa", "-11"},
            {"(GMT-10:00) Hawaii", "-10"},
            {"(GMT-09:00) Alaska", "-9"},
            {"(GMT-08:00) Pacific Time (US & Canada)", "-8"},
            {"(GMT-07:00) Mountain Time (US & Canada)", "-7"},
            {"(GMT-06:00) Central Time (US & Canada)", "-6"},
            {"(GMT-05:00) Eastern Time (US & Canada)", "-5"},
            {"(GMT-04:00) Atlantic Time (Canada)", "-4"},
            {"(GMT-03:30) Newfoundland", "-3.5"},
            {"(GMT-03:00) Sao Paulo, Buenos Aires", "-3"},
            {"(GMT-02:00) Mid-Atlantic", "-2"},
            {"(GMT-01:00) Azores", "-1"},
            {"(GMT+00:00) Greenwich, London, Lisbon", "+0"},
            {"(GMT+01:00) Paris, Rome, Madrid, Berlin", "+1"},
            {"(GMT+02:00) Cairo, Athens, Jerusalem", "+2"},
            {"(GMT+03:00) Moscow, Kuwait, Nairobi", "+3"},
            {"(GMT+03:30) Tehran, Abadan, Shiraz", "+3.5"},
            {"(GMT+04:00) Dubai, Abu Dhabi", "+4"},
            {"(GMT+04:30) Kabul", "+4.5"},
            {"(GMT+05:00) Karachi", "+5"},
            {"(GMT+05:30) Bombay, Calcutta, Colombo", "+5.5"},
            {"(GMT+06:00) Dhaka", "+6"},
            {"(GMT+06:30) Yangon", "+6.5"},
            {"(GMT+07:00) Bangkok, Jakarta, Hanoi", "+7"},
            {"(GMT+08:00) Hong Kong, Bejing, Singapore", "+8"},
            {"(GMT+09:00) Tokyo, Seoul, Pyongyang", "+9"},
            {"(GMT+09:30) Adelaide, Darwin", "+9.5"},
            {"(GMT+10:00) Sydney, Guam", "+10"},
            {"(GMT+11:00) Noumea, Solomon Island", "+11"},
            {"(GMT+12:00) Wellington, Auckland", "+12"},
        };
        int index = 0;
        for (const auto& [entry, offset] : zones) {
            QTest::addRow("%d %s", index, entry) << index << QString::fromLatin1(entry) << QString::fromLatin1(offset);
            ++index;
        }
    }
    void every_zone_entry_gives_its_offset()
    {
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, offset);
        frm_Moonsjup& f = shown();
        QCOMPARE(f.cmb_time_zone.ListCount(), 31);
        QCOMPARE(f.cmb_time_zone.List(index), entry);
        set_date_2000(f);
        pick(f.cmb_time_zone, index);
        QCOMPARE(f.cmb_time_zone.ListIndex(), index);
        QCOMPARE(f.cmb_time_zone.Text(), entry);
        QCOMPARE(f.txt_time_zone.Text(), offset);
        QVERIFY(moons_follow_the_model(f, offset.toDouble()));
        QVERIFY(program->messages.messages.empty());
    }

    void moons_sit_where_the_model_puts_them()
    {
        frm_Moonsjup& f = shown();
        set_date_2000(f);
        // Io at 64.955 degrees: left of Jupiter in the telescope view, below it seen from above.
        const double u = 64.955 * moon_model::k;
        const double kpt = f.km_per_twip;
        const QPointF io = centre(f.IO);
        QVERIFY(qAbs(io.x() - (f.Picture1.Width() / 2 - 421600 * std::sin(u) / kpt)) < 0.5);
        QVERIFY(qAbs(io.y() - (f.Picture1.Height() / 2 + 421600 * std::cos(u) / kpt)) < 1);
        QCOMPARE(centre(f.IO_2).x(), io.x());
        QVERIFY(moons_follow_the_model(f));
        // The label hangs from its moon's lower right corner.
        QCOMPARE(f.lbl_Io.Left(), f.IO.Left() + f.IO.Width());
        QCOMPARE(f.lbl_Io.Top(), f.IO.Top() + f.IO.Height());
        // And the moon is painted there, in its colour.
        const QImage img = f.Picture1.grab().toImage();
        const int inset = f.Picture1.inset_px();
        const QPoint at(qFloor(io.x() / 15) + inset, qFloor(io.y() / 15) + inset);
        QCOMPARE(img.pixelColor(at), QColor(255, 0, 0));
    }

    void date_time_zone_and_tilt_move_the_moons()
    {
        frm_Moonsjup& f = shown();
        set_date_2000(f);
        QPointF io = centre(f.IO);
        const std::vector<std::pair<const char*, std::function<void()>>> changes = {
            {"date bar", [&] { f.HScroll1.setValue(f.HScroll1.Value() + 1); }},
            {"time bar", [&] { f.HScroll2.setValue(f.HScroll2.Value() + 60); }},
            {"zone list", [&] { f.cmb_time_zone.setListIndex(21); }},
            {"daylight saving", [&] { QTest::mouseClick(&f.chk_DST, Qt::LeftButton, {}, QPoint(5, 6)); }},
            {"typed offset", [&] { type_into(f.txt_time_zone, QStringLiteral("-7.25")); }},
            {"tilt", [&] { f.VScroll1.setValue(30); }},
            {"mirror", [&] { f.chk_mirror.setValue(0); }},
        };
        for (const auto& [name, change] : changes) {
            change();
            QVERIFY2(centre(f.IO) != io, name);
            QVERIFY2(moons_follow_the_model(f), name);
            io = centre(f.IO);
        }
        QCOMPARE(f.txt_time_zone.Text(), QStringLiteral("-7.25"));
        QCOMPARE(f.dst_hours, 1.0f);
        // Mirrored: across the vertical centre line, at the same height.
        const QPointF mirrored = centre(f.IO);
        f.chk_mirror.setValue(1);
        QVERIFY(near(centre(f.IO).x() - f.Picture1.Width() / 2, f.Picture1.Width() / 2 - mirrored.x()));
        QCOMPARE(centre(f.IO).y(), mirrored.y());
        // Edge-on, every moon sits on the centre line.
        f.VScroll1.setValue(0);
        for (int i = 1; i <= 4; ++i) QCOMPARE(centre(*f.pole_moon[i]).y(), f.Picture1.Height() / 2.0);
        QCOMPARE(f.Shp_Io_Orbit.Height(), 0.0f);
    }

    void an_unreadable_box_keeps_the_last_positions()
    {
        frm_Moonsjup& f = shown();
        const QPointF io = centre(f.IO);
        f.txt_date.setText(QStringLiteral("25/"));  // half typed while the motion steps
        f.HScroll2.setValue((f.HScroll2.Value() + 300) % 1440);
        QCOMPARE(centre(f.IO), io);
        f.txt_date.setText(platform::short_date(QDate::currentDate()));
        f.txt_time.setText(QStringLiteral("soon"));
        f.chk_mirror.setValue(0);
        QCOMPARE(centre(f.IO), io);
        QVERIFY(program->messages.messages.empty());
    }

    void typed_dates_and_times()
    {
        frm_Moonsjup& f = shown();
        set_date_2000(f);
        // The message names the format the box reads: month first here, so a
        // day-first date is no date at all.
        type_into(f.txt_date, QStringLiteral("31/12/2085"));
        QCOMPARE(prompts(*program), QStringLiteral("Enter a date in the format (mm/dd/yyyy)"));
        QCOMPARE(f.txt_date.Text(), platform::short_date(QDate::currentDate()));
        set_date_2000(f);
        type_into(f.txt_date, QStringLiteral("12/31/2100"));
        QCOMPARE(program->messages.messages.back().prompt, orbital_model::range_message);
        QCOMPARE(f.txt_date.Text(), platform::short_date(QDate::currentDate()));
        type_into(f.txt_time, QStringLiteral("half past"));
        QCOMPARE(program->messages.messages.back().prompt, QStringLiteral("Enter a time in the format (hh:mm:ss)"));
        QCOMPARE(program->messages.messages.size(), std::size_t(3));

        f.HScroll2.setValue(0);
        type_into(f.txt_time, QStringLiteral("10:45:30"));
        QCOMPARE(f.HScroll2.Value(), 645);
        QCOMPARE(f.txt_time.Text(), QStringLiteral("10:45:00 AM"));
        type_into(f.txt_time, QStringLiteral("10:45:59 AM"));  // same minute: the text keeps its seconds
        QCOMPARE(f.txt_time.Text(), QStringLiteral("10:45:59 AM"));
        f.HScroll2.setValue(1439);
        QCOMPARE(f.txt_time.Text(), QStringLiteral("11:59:00 PM"));
        f.HScroll1.setValue(f.HScroll1.Min());
        QCOMPARE(f.txt_date.Text(), QStringLiteral("2/23/1915"));
        f.HScroll1.setValue(f.HScroll1.Max());
        QCOMPARE(f.txt_date.Text(), QStringLiteral("2/25/2086"));
        type_into(f.txt_date, QStringLiteral("8/25/1996"));
        QCOMPARE(f.HScroll1.Value(), 0);
        QVERIFY(moons_follow_the_model(f));
        QCOMPARE(program->messages.messages.size(), std::size_t(3));
    }

    void enter_is_taken_only_by_a_readable_text_data()
    {
        QTest::addColumn<bool>("time_box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key_after");
        QTest::newRow("date") << false << "1/1/2000" << 0;
        QTest::newRow("date out of range") << false << "12/31/2100" << 0;
        QTest::newRow("unreadable date") << false << "not a date" << 13;
        QTest::newRow("time") << true << "10:00 AM" << 0;
        QTest::newRow("unreadable time") << true << "half past" << 13;
    }
    void enter_is_taken_only_by_a_readable_text()
    {
        QFETCH(bool, time_box);
        QFETCH(QString, text);
        QFETCH(int, key_after);
        frm_Moonsjup& f = shown();
        int key = 13;
        if (time_box) {
            f.txt_time.setText(text);
            f.txt_time_KeyPress(key);
        } else {
            f.txt_date.setText(text);
            f.txt_date_KeyPress(key);
        }
        QCOMPARE(key, key_after);
    }

    void today_and_now()
    {
        frm_Moonsjup& f = shown();
        set_date_2000(f);
        const CalendarOn calendar(QDate(2031, 7, 9));
        const ClockAt clock(QTime(13, 47, 30));
        QTest::mouseClick(&f.btn_Today, Qt::LeftButton);
        QCOMPARE(f.txt_date.Text(), QStringLiteral("7/9/2031"));
        QCOMPARE(f.txt_time.Text(), QStringLiteral("12:00:00 AM"));
        QTest::mouseClick(&f.btn_Now, Qt::LeftButton);
        QCOMPARE(f.txt_time.Text(), QStringLiteral("1:47:00 PM"));  // the bar rewrites it without seconds
        QCOMPARE(f.HScroll2.Value(), 13 * 60 + 47);
        QVERIFY(moons_follow_the_model(f));
    }

    void speed_box_limits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("above") << "1001" << "Speed should be no more than 1000" << "30";
        QTest::newRow("below") << "-1" << "Speed should be no less than 0" << "30";
        QTest::newRow("fits") << "1000" << "" << "1000";
    }
    void speed_box_limits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, text);
        frm_Moonsjup& f = shown();
        type_into(f.txt_step2, typed);
        QCOMPARE(prompts(*program), message);
        QCOMPARE(f.txt_step2.Text(), text);
        QCOMPARE(f.step_minutes, float(text.toInt()));
    }

    // One pass of 30 minutes: the day holds up to 23:59 and turns only past it.
    void motion_rolls_over_midnight_into_the_next_day_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::newRow("to 23:59") << "11:29 PM" << 1439 << "11:59:00 PM" << "1/1/2000";
        QTest::newRow("to midnight") << "11:30 PM" << 0 << "12:00:00 AM" << "1/2/2000";
        QTest::newRow("past midnight") << "11:50 PM" << 20 << "12:20:00 AM" << "1/2/2000";
    }
    void motion_rolls_over_midnight_into_the_next_day()
    {
        QFETCH(QString, start);
        QFETCH(int, minute);
        QFETCH(QString, time);
        QFETCH(QString, date);
        frm_Moonsjup& f = shown();
        set_date_2000(f);
        type_into(f.txt_time, start);
        QCOMPARE(f.txt_step2.Text(), QStringLiteral("30"));
        const int day = f.HScroll1.Value();
        // Stop after the first pass.
        QTimer::singleShot(0, &f, [&f] { QTest::mouseClick(&f.btn_test2, Qt::LeftButton); });
        QTest::mouseClick(&f.btn_test2, Qt::LeftButton);
        QCOMPARE(f.btn_test2.Caption(), QStringLiteral("Start"));
        QVERIFY(!f.moons_running);
        QCOMPARE(f.HScroll2.Value(), minute);
        QCOMPARE(f.HScroll1.Value(), day + (minute == 1439 ? 0 : 1));
        QCOMPARE(f.txt_time.Text(), time);
        QCOMPARE(f.txt_date.Text(), date);
        QCOMPARE(f.no_redraw, std::int16_t(0));
        QVERIFY(moons_follow_the_model(f));
    }

    void motion_ends_on_the_last_day()
    {
        frm_Moonsjup& f = shown();
        f.HScroll1.setValue(f.HScroll1.Max());
        f.HScroll2.setValue(1430);
        QTest::mouseClick(&f.btn_test2, Qt::LeftButton);  // returns when the loop ends by itself
        QCOMPARE(f.HScroll1.Value(), f.HScroll1.Max());
        QCOMPARE(f.HScroll2.Value(), 20);
        QCOMPARE(f.btn_test2.Caption(), QStringLiteral("Stop"));
        QVERIFY(f.moons_running);
        QVERIFY(moons_follow_the_model(f));
        QTest::mouseClick(&f.btn_test2, Qt::LeftButton);
        QCOMPARE(f.btn_test2.Caption(), QStringLiteral("Start"));
        QVERIFY(!f.moons_running);
    }

    // Stop and Start among the same events, and Enter held in the speed box,
    // while the moons move: the motion goes on, and nothing piles up.
    void restarts_during_the_motion_keep_the_stack_flat()
    {
        frm_Moonsjup& f = shown();
        set_date_2000(f);
        constexpr int passes = 2000;
        constexpr std::uintptr_t bound = 256 * 1024;
        test_support::StackWatch stack;
        int pass = 0;
        int deepest_loop = 0;
        bool inside = false;
        auto queue = [](std::function<void()> action) {
            QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
        };
        forms::set_do_events_observer([&] {
            if (inside) return;
            inside = true;
            ++pass;
            stack.sample();
            deepest_loop = std::max(deepest_loop, forms::motion_loop_depth());
            if (pass < passes && stack.deepest() < bound) {
                queue([&f] { QTest::mouseClick(&f.btn_test2, Qt::LeftButton); });
                queue([&f] { QTest::mouseClick(&f.btn_test2, Qt::LeftButton); });
                queue([&f] { QTest::keyClick(&f.txt_step2, Qt::Key_Return); });
            } else if (f.btn_test2.Caption() == QLatin1String("Stop")) {
                queue([&f] { QTest::mouseClick(&f.btn_test2, Qt::LeftButton); });
            }
            inside = false;
        });
        QTest::mouseClick(&f.btn_test2, Qt::LeftButton);
        forms::set_do_events_observer({});
        QVERIFY2(stack.deepest() < bound, qPrintable(QString::number(stack.deepest())));
        QCOMPARE(deepest_loop, 1);
        QVERIFY(pass >= passes);
        QCOMPARE(f.btn_test2.Caption(), QStringLiteral("Start"));
        QVERIFY(!f.moons_running);
        // Half an hour a pass all along.
        const int minutes = (f.HScroll1.Value() - static_cast<int>(orbital_model::date_to_day_number(QDate(2000, 1, 1)))) * 1440 + f.HScroll2.Value();
        QCOMPARE(minutes, 30 * pass);
        QVERIFY(moons_follow_the_model(f));
        QVERIFY(program->messages.messages.empty());
    }

    void closing_during_motion_ends_it_and_keeps_the_state()
    {
        frm_Moonsjup& f = shown();
        f.chk_DST.setValue(1);
        f.HScroll1.setValue(100);
        f.HScroll2.setValue(0);
        QTimer::singleShot(0, &f, [&f] { f.close(); });
        QTest::mouseClick(&f.btn_test2, Qt::LeftButton);
        QVERIFY(!f.Visible());
        QVERIFY(!f.moons_running);
        QCOMPARE(f.btn_test2.Caption(), QStringLiteral("Stop"));
        QVERIFY(read_all(ini()).contains("\r\n 1 \r\n"));
        // Shown again exactly as it was, without a new "Now".
        frm_Moonsjup& again = shown();
        QCOMPARE(&again, &f);
        QCOMPARE(f.chk_DST.Value(), 1);
        QCOMPARE(f.HScroll1.Value(), 100);
        QCOMPARE(f.txt_date.Text(), QStringLiteral("12/3/1996"));
        QCOMPARE(f.HScroll2.Value(), 30);
        QCOMPARE(f.txt_time.Text(), QStringLiteral("12:30:00 AM"));
        QVERIFY(moons_follow_the_model(f));
    }

    void tilt_controls_and_the_jupiter_label()
    {
        frm_Moonsjup& f = shown();
        f.VScroll1.setValue(9);
        QVERIFY(!f.lbl_jupiter2.Visible());
        QCOMPARE(f.txt_angle.Text(), QStringLiteral("9"));
        // The bar moves by whole degrees: one step on, 10 shows the label.
        QTest::keyClick(&f.VScroll1, Qt::Key_Down);
        QCOMPARE(f.VScroll1.Value(), 10);
        QVERIFY(f.lbl_jupiter2.Visible());
        QCOMPARE(f.lbl_jupiter2.Top(), f.shp_Jupiter.Top());
        f.VScroll1.setValue(24);
        QVERIFY(f.lbl_jupiter2.Visible());
        QCOMPARE(f.lbl_jupiter2.Top(), f.shp_Jupiter.Top());
        f.VScroll1.setValue(25);
        QCOMPARE(f.lbl_jupiter2.Top(), f.shp_Jupiter.Top() + f.shp_Jupiter.Height());
        QCOMPARE(f.lbl_jupiter2.Left() + f.lbl_jupiter2.Width() / 2, f.shp_Jupiter.Left() + f.shp_Jupiter.Width() / 2);
        f.chk_labels.setValue(0);
        QVERIFY(!f.lbl_Io.Visible());
        f.VScroll1.setValue(40);
        QVERIFY(!f.lbl_jupiter2.Visible());
        f.chk_orbits.setValue(0);
        QVERIFY(!f.Shp_Io_Orbit.Visible());
        QVERIFY(!f.shp_io_orbit_2.Visible());

        type_into(f.txt_angle, QStringLiteral("120"));
        QCOMPARE(f.txt_angle.Text(), QStringLiteral("90"));
        QCOMPARE(f.VScroll1.Value(), 90);
        QCOMPARE(f.Shp_Ganymede_Orbit.Height(), f.Shp_Ganymede_Orbit.Width());
        // Leaving the box clamps alike, and does nothing more.
        f.txt_angle.setFocus();
        f.txt_angle.setText(QStringLiteral("-7"));
        f.txt_step2.setFocus();
        QCOMPARE(f.txt_angle.Text(), QStringLiteral("0"));
        QCOMPARE(f.VScroll1.Value(), 90);
        QCOMPARE(f.Shp_Ganymede_Orbit.Height(), f.Shp_Ganymede_Orbit.Width());

        // A click on the Earth view shows its orbits and tilt box; the next hides them.
        QTest::mouseClick(&f.Picture2, Qt::LeftButton, {}, QPoint(400, 30));
        QVERIFY(f.shp_io_orbit_2.Visible());
        QVERIFY(f.txt_angle2.Visible());
        type_into(f.txt_angle2, QStringLiteral("-5"));
        QCOMPARE(f.txt_angle2.Text(), QStringLiteral("0"));
        QCOMPARE(f.Shp_Callisto_Orbit_2.Height(), 0.0f);
        for (int i = 1; i <= 4; ++i) QCOMPARE(centre(*f.earth_moon[i]).y(), f.Picture2.Height() / 2.0);
        QVERIFY(moons_follow_the_model(f));
        // Leaving it only clamps: the Earth view keeps its tilt until the next Enter.
        f.txt_angle2.setFocus();
        f.txt_angle2.setText(QStringLiteral("120"));
        f.txt_step2.setFocus();
        QCOMPARE(f.txt_angle2.Text(), QStringLiteral("90"));
        QCOMPARE(f.Shp_Callisto_Orbit_2.Height(), 0.0f);
        QCOMPARE(centre(f.IO_2).y(), f.Picture2.Height() / 2.0);
        QTest::mouseClick(&f.Picture2, Qt::LeftButton, {}, QPoint(400, 30));
        QVERIFY(!f.shp_io_orbit_2.Visible());
        QVERIFY(!f.txt_angle2.Visible());
        QVERIFY(program->messages.messages.empty());
    }

    void moon_size_box()
    {
        frm_Moonsjup& f = shown();
        const QPointF io = centre(f.IO);
        type_into(f.txt_moon_size, QStringLiteral("60"));
        QCOMPARE(prompts(*program), QStringLiteral("Moon size should be no more than 50"));
        QCOMPARE(f.txt_moon_size.Text(), QStringLiteral("5"));
        QCOMPARE(f.IO.Width(), 75.0f);
        type_into(f.txt_moon_size, QStringLiteral("25"));
        QCOMPARE(f.Europa_2.Height(), 375.0f);
        QCOMPARE(centre(f.IO), io);  // about its centre
        QCOMPARE(f.shp_Jupiter.Width(), 375.0f);
        type_into(f.txt_moon_size, QStringLiteral("10"));
        QCOMPARE(f.shp_Jupiter.Width(), 150.0f);
        // Jupiter takes the moon size only above 300 twips (20 pixels).
        type_into(f.txt_moon_size, QStringLiteral("20"));
        QCOMPARE(f.shp_Jupiter.Width(), 150.0f);
        type_into(f.txt_moon_size, QStringLiteral("21"));
        QCOMPARE(f.shp_Jupiter.Width(), 315.0f);
        // Leaving the box allows up to 100: the circles grow from their corners.
        const float left = f.IO.Left();
        f.txt_moon_size.setFocus();
        f.txt_moon_size.setText(QStringLiteral("60"));
        f.txt_step2.setFocus();
        QCOMPARE(program->messages.messages.size(), std::size_t(1));
        QCOMPARE(f.IO.Width(), 900.0f);
        QCOMPARE(f.IO.Left(), left);
        f.txt_moon_size.setFocus();
        f.txt_moon_size.setText(QStringLiteral("101"));
        f.txt_step2.setFocus();
        QCOMPARE(program->messages.messages.back().prompt, QStringLiteral("Moon size should be no more than 100"));
        QCOMPARE(f.txt_moon_size.Text(), QStringLiteral("30"));
    }

    // A size that is no number (or minus zero) would make the moons vanish.
    void moon_size_without_a_number_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("reset");
        for (const char* typed : {"abc", "", "-0"}) {
            QTest::addRow("%s, Enter", typed) << typed << true << "5";
            QTest::addRow("%s, leaving", typed) << typed << false << "30";
        }
    }
    void moon_size_without_a_number()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, reset);
        frm_Moonsjup& f = shown();
        f.txt_moon_size.setFocus();
        f.txt_moon_size.setText(typed);
        if (enter)
            QTest::keyClick(&f.txt_moon_size, Qt::Key_Return);
        else
            f.txt_step2.setFocus();
        QCOMPARE(prompts(*program), QStringLiteral("Moon size should be no less than 0"));
        QCOMPARE(f.txt_moon_size.Text(), reset);
        QCOMPARE(f.IO.Width(), reset.toFloat() * 15);
        // A zero typed as such stays the size it says.
        f.txt_moon_size.setFocus();
        f.txt_moon_size.setText(QStringLiteral("0"));
        QTest::keyClick(&f.txt_moon_size, Qt::Key_Return);
        QCOMPARE(f.IO.Width(), 0.0f);
        QCOMPARE(program->messages.messages.size(), std::size_t(1));
    }

    void resize_rules()
    {
        frm_Moonsjup& f = shown();
        const float border = f.moons_border_height;
        QCOMPARE(f.Width(), 7300.0f);
        QCOMPARE(f.Height(), 7030.0f);
        f.setHeight(5000);
        QCOMPARE(f.Height(), 7030.0f);
        f.setWidth(9000);
        QCOMPARE(f.Width(), 7300.0f);
        for (float height : {7030.0f, 9000.0f}) {
            f.setHeight(height);
            QCOMPARE(f.chk_labels.Top(), height - border - 75 - 252 - 75);
            QCOMPARE(f.chk_mirror.Top(), f.chk_labels.Top());
            QCOMPARE(f.Picture2.Top(), f.chk_labels.Top() - 75 - 564);
            QCOMPARE(f.Picture1.Height(), f.Picture2.Top() - 1130);
            QCOMPARE(f.VScroll1.Height(), f.Picture1.Height() - 340);
            QCOMPARE(f.txt_angle.Top(), f.Picture1.Top() + f.Picture1.Height() - 288 - 20);
            QCOMPARE(f.km_per_twip, 4600 / f.Picture1.Height() * 900);
            QCOMPARE(f.Shp_Callisto_Orbit.Width(), 2 * 1880000 / f.km_per_twip);
            QCOMPARE(f.Shp_Io_Orbit.Width(), 2 * 421600 / f.km_per_twip);
            QCOMPARE(f.Shp_Europa_Orbit.Width(), 2 * 670900 / f.km_per_twip);
            QCOMPARE(f.Shp_Ganymede_Orbit.Width(), 2 * 1070000 / f.km_per_twip);
            QCOMPARE(f.shp_Jupiter.Width(), 142796 / f.km_per_twip);
            QCOMPARE(f.Shp_jupiter_2.Left(), f.Picture2.Width() / 2 - 71398 / f.km_per_twip);
            QVERIFY(moons_follow_the_model(f));
        }
        // Minimised, nothing is laid out.
        const float top = f.chk_labels.Top();
        f.setWindowState(1);
        QCoreApplication::processEvents();
        QCOMPARE(f.chk_labels.Top(), top);
    }

    void help_opens_at_the_focused_control_topic()
    {
        frm_Moonsjup& f = shown();
        f.txt_date.setFocus();
        QTest::keyClick(&f.txt_date, Qt::Key_F1);
        QCOMPARE(platform::last_help_request().topic, 1051);
        QTest::mouseClick(&f.Command2, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(platform::last_help_request().topic, 1047);
        // Every topic of the window is in the help file.
        const QString help = QString::fromUtf8(read_all(program->folder.filePath(QStringLiteral("Orvantis.hlp"))));
        for (const QWidget* w : f.findChildren<QWidget*>()) {
            const int topic = w->property(forms::help_context_property).toInt();
            if (topic != 0) QVERIFY2(help.contains(QStringLiteral("<a name=\"%1\"></a>").arg(topic)), qPrintable(QString::number(topic)));
        }
    }

    // ---- Timezone.ini

    void first_start_and_a_close_without_changes()
    {
        frm_Moonsjup& f = forms::form<frm_Moonsjup>();
        QCOMPARE(read_all(ini()), time_zones::default_contents());
        QCOMPARE(f.txt_time_zone.Text(), QStringLiteral("0"));
        QVERIFY(!f.Unload());  // only hidden
        QCOMPARE(read_all(ini()), QByteArray("Generated file - do not edit!\r\n 13 \r\n 0 \r\n0\r\n3.0\r\n \r\n"));
        QVERIFY(program->messages.messages.empty());
    }

    void choices_survive_a_restart()
    {
        frm_Moonsjup& f = shown();
        f.cmb_time_zone.setListIndex(21);
        QCOMPARE(f.txt_time_zone.Text(), QStringLiteral("+5.5"));
        f.chk_DST.setValue(1);
        type_into(f.txt_angle2, QStringLiteral("7"));
        QTest::mouseClick(&f.btn_exit, Qt::LeftButton);
        QCOMPARE(read_all(ini()), QByteArray("Generated file - do not edit!\r\n 21 \r\n 1 \r\n+5.5\r\n7\r\n \r\n"));

        frm_Moonsjup& g = restarted();
        QCOMPARE(g.cmb_time_zone.ListIndex(), 21);
        QCOMPARE(g.cmb_time_zone.Text(), QStringLiteral("(GMT+05:30) Bombay, Calcutta, Colombo"));
        QCOMPARE(g.chk_DST.Value(), 1);
        QCOMPARE(g.dst_hours, 1.0f);
        QCOMPARE(g.txt_time_zone.Text(), QStringLiteral("5.5"));
        QCOMPARE(g.txt_angle2.Text(), QStringLiteral("7"));

        // A typed offset is kept although the list shows the saved entry.
        type_into(g.txt_time_zone, QStringLiteral("2.25"));
        frm_Moonsjup& h = restarted();
        QCOMPARE(h.txt_time_zone.Text(), QStringLiteral("2.25"));
        QCOMPARE(h.cmb_time_zone.ListIndex(), 21);
        // Typing over the entry keeps no entry.
        h.cmb_time_zone.setEditText(QStringLiteral("Home"));
        frm_Moonsjup& i = restarted();
        QVERIFY(read_all(ini()).contains("\r\n-1 \r\n"));
        QCOMPARE(i.cmb_time_zone.ListIndex(), -1);
        QVERIFY(program->messages.messages.empty());
    }

    // Lines a file may hold, read without a message. The daylight-saving line
    // takes 0, 1 and 2 (greyed); only 1 moves the moons by an hour. The first
    // line is read and ignored, the sixth is not read.
    void saved_lines_are_taken_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("index_line");
        QTest::addColumn<QByteArray>("dst_line");
        QTest::addColumn<QByteArray>("filler");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("dst");
        const QByteArray header("Generated file - do not edit!\r\n");
        QTest::newRow("index 13.5") << header << QByteArray("13.5") << QByteArray("0") << QByteArray(" \r\n") << 14 << 0;
        QTest::newRow("index 12.5") << header << QByteArray("12.5") << QByteArray("0") << QByteArray(" \r\n") << 12 << 0;
        QTest::newRow("print form") << header << QByteArray(" 30 ") << QByteArray(" 1 ") << QByteArray(" \r\n") << 30 << 1;
        QTest::newRow("daylight saving 2") << header << QByteArray("13") << QByteArray("2") << QByteArray(" \r\n") << 13 << 2;
        QTest::newRow("another header, no sixth line")
            << QByteArray("Edited by hand\r\n") << QByteArray("21") << QByteArray("1") << QByteArray() << 21 << 1;
    }
    void saved_lines_are_taken()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, index_line);
        QFETCH(QByteArray, dst_line);
        QFETCH(QByteArray, filler);
        QFETCH(int, index);
        QFETCH(int, dst);
        write_all(ini(), header + index_line + "\r\n" + dst_line + "\r\n+0\r\n3.0\r\n" + filler);
        frm_Moonsjup& f = shown();
        QCOMPARE(f.cmb_time_zone.ListIndex(), index);
        QCOMPARE(f.txt_time_zone.Text(), QStringLiteral("0"));
        QCOMPARE(f.chk_DST.Value(), dst);
        QCOMPARE(f.dst_hours, dst == 1 ? 1.0f : 0.0f);
        QVERIFY(program->messages.messages.empty());
        set_date_2000(f);
        QVERIFY(moons_follow_the_model(f));
    }

    void a_damaged_file_is_reported_once_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("offset");
        QTest::newRow("index out of range")
            << QByteArray("Generated file - do not edit!\r\n99\r\n1\r\n-4\r\n5\r\n \r\n")
            << "Error number 380 has occurred." << 13 << "-4";
        QTest::newRow("check box out of range")
            << QByteArray("Generated file - do not edit!\r\n2\r\n7\r\n-4\r\n5\r\n \r\n")
            << "Error number 380 has occurred." << 2 << "-4";
        QTest::newRow("lines missing") << QByteArray("Generated file - do not edit!\r\n21\r\n")
                                       << "Error number 62 has occurred." << 21 << "0";
        QTest::newRow("empty") << QByteArray() << "Error number 62 has occurred." << 13 << "0";
    }
    void a_damaged_file_is_reported_once()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(int, index);
        QFETCH(QString, offset);
        write_all(ini(), file);
        frm_Moonsjup& f = forms::form<frm_Moonsjup>();
        QCOMPARE(prompts(*program), message);
        QCOMPARE(f.cmb_time_zone.ListIndex(), index);
        QCOMPARE(f.txt_time_zone.Text(), offset);
        QVERIFY(f.chk_DST.Value() <= 1);
        // The next close writes a sound file.
        f.Unload();
        frm_Moonsjup& g = restarted();
        QCOMPARE(g.cmb_time_zone.ListIndex(), index);
        QCOMPARE(program->messages.messages.size(), std::size_t(1));
    }

    void a_folder_that_cannot_hold_the_file()
    {
        // Below a regular file nothing can be read or written, even as root.
        QFile blocker(program->folder.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        GENERAL::app_path = blocker.fileName() + QStringLiteral("/program");
        frm_Moonsjup& f = shown();
        QCOMPARE(program->messages.messages.size(), std::size_t(1));
        QVERIFY(program->messages.messages[0].prompt.contains(QStringLiteral("Timezone.ini")));
        QCOMPARE(f.cmb_time_zone.ListIndex(), 13);
        QCOMPARE(f.txt_time_zone.Text(), QStringLiteral("0"));
        QVERIFY(moons_follow_the_model(f));
        QVERIFY(!f.Unload());
        QVERIFY(!f.Visible());
        // The failed save says so, although the reading said something already; once.
        QCOMPARE(program->messages.messages.size(), std::size_t(2));
        QVERIFY(program->messages.messages[1].prompt.startsWith(QStringLiteral("The time zone settings cannot be saved")));
        f.Show();
        f.close();
        QVERIFY(!f.Visible());
        QCOMPARE(program->messages.messages.size(), std::size_t(2));
        // The folder can hold it now: the next close saves, silently.
        QVERIFY(blocker.remove());
        QVERIFY(QDir().mkpath(GENERAL::app_path));
        f.Show();
        f.chk_DST.setValue(1);
        f.close();
        QCOMPARE(program->messages.messages.size(), std::size_t(2));
        QVERIFY(read_all(time_zones::file_path(GENERAL::app_path)).contains("\r\n 1 \r\n"));
        // Blocked again after that save: the next failure is told again.
        QVERIFY(QDir(blocker.fileName()).removeRecursively());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        f.Show();
        f.close();
        QCOMPARE(program->messages.messages.size(), std::size_t(3));
        QVERIFY(program->messages.messages[2].prompt.startsWith(QStringLiteral("The time zone settings cannot be saved")));
    }

    void a_read_only_folder()
    {
        if (::geteuid() == 0) QSKIP("root writes into read-only folders");
        forms::form<frm_Moonsjup>().Unload();
        QFile::setPermissions(program->folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        frm_Moonsjup& f = restarted();
        f.chk_DST.setValue(1);
        f.Unload();
        QFile::setPermissions(program->folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(program->messages.messages.size(), std::size_t(1));
        QVERIFY(read_all(ini()).contains("\r\n 0 \r\n"));  // the old file stands
    }
};

QTEST_MAIN(TestFrmMoonsjup)
#include "test_frm_moonsjup.moc"
