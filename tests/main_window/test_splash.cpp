// The start-up window: logo growth, the disclaimer, the web link, "Agree"
// and "Disagree", and how the program ends from it.

#include "main_window/frm_solar.h"
#include "main_window/splash.h"
#include "main_window/start_up.h"
#include "platform/help.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QCursor>
#include <QFileInfo>
#include <QProcess>
#include <QTextBrowser>
#include <QtTest>
#include <arpa/inet.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using test_support::Program;

namespace {

QRectF place(const forms::Item& i) { return {i.Left(), i.Top(), i.Width(), i.Height()}; }
template <class C>
QRectF place_of(const C& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

Splash& show_splash()
{
    Splash& s = forms::form<Splash>();
    s.Show();
    // What a window manager does for a new window; offscreen does it by itself.
    s.activateWindow();
    if (!QTest::qWaitForWindowActive(&s)) qWarning("start-up window not active");
    return s;
}

// The link's centre and a point well outside it, on the screen.
QPoint link_centre(Splash& s) { return s.Picture1.mapToGlobal(s.Picture1.rect().center()); }

// Moves the pointer as a user does: the screen position first, then the move
// over the widget (arriving from a pixel aside: a move to where the pointer
// already is would not count).
void move_pointer(QWidget& over, QPoint global)
{
    QCursor::setPos(global);
    QTest::mouseMove(&over, over.mapFromGlobal(global) - QPoint(1, 0));
    QTest::mouseMove(&over, over.mapFromGlobal(global));
}

// True when something answers a connection there.
bool answers(int family, const void* address, socklen_t size)
{
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;  // cannot tell: taken
    const bool connected = ::connect(fd, static_cast<const sockaddr*>(address), size) == 0;
    ::close(fd);
    return connected;
}

// A display that no X server serves: neither its lock file nor its socket
// (in the file system, in the abstract namespace, or the TCP port that the
// X library tries last) is there. ":" when every number tried is taken.
QString display_nobody_serves()
{
    for (int n = 4711; n < 4811; ++n) {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(n);
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) || QFileInfo::exists(QString::fromLatin1(socket)))
            continue;
        sockaddr_un local{};
        local.sun_family = AF_UNIX;
        std::memcpy(local.sun_path, socket.constData(), std::size_t(socket.size()));
        sockaddr_un abstract{};
        abstract.sun_family = AF_UNIX;
        std::memcpy(abstract.sun_path + 1, socket.constData(), std::size_t(socket.size()));
        sockaddr_in tcp{};
        tcp.sin_family = AF_INET;
        tcp.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
        tcp.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (answers(AF_UNIX, &local, sizeof local) ||
            answers(AF_UNIX, &abstract, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(socket.size()))) ||
            answers(AF_INET, &tcp, sizeof tcp))
            continue;
        return QStringLiteral(":%1").arg(n);
    }
    return QStringLiteral(":");
}

}  // namespace

class TestSplash : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

private slots:
    void init()
    {
        program = std::make_unique<Program>();
        GENERAL::app_path.clear();
    }
    void cleanup()
    {
        test_support::fail_on_unexpected_warnings();
        // The help viewer a click on the link opened would cover the next case's window.
        if (QWidget* viewer = platform::help_viewer()) viewer->close();
        program.reset();
    }

    void design_and_load()
    {
        Splash& s = show_splash();
        QCOMPARE(s.Caption(), QString());
        QCOMPARE(s.Width(), 4395.0f);
        QCOMPARE(s.Height(), 3855.0f);
        QCOMPARE(s.Left(), forms::Screen::Width() / 2 - 4395.0f / 2);
        QCOMPARE(s.Top(), forms::Screen::Height() / 2 - 3855.0f / 2);
        QVERIFY(!(s.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(s.Label5.Caption(), QStringLiteral("Version 2.0"));
        QCOMPARE(s.Label3.Caption(), QStringLiteral("I have read the disclaimer and I"));
        QCOMPARE(s.btn_Read_Disclaimer.Caption(), QStringLiteral("Read the Disclaimer"));
        QCOMPARE(s.btn_disagree.Caption(), QStringLiteral("Disagree"));
        QCOMPARE(s.btn_agree.Caption(), QStringLiteral("Agree"));
        // The link shows the program's address; its frame takes the label's size.
        QCOMPARE(s.Text_1.Text(), web_address);
        QCOMPARE(s.Label_1.Caption(), web_address);
        QCOMPARE(place(s.Label_1), QRectF(0, 0, 3675, 255));
        QCOMPARE(QRectF(s.Picture1.Left(), s.Picture1.Top(), s.Picture1.Width(), s.Picture1.Height()),
                 QRectF(240, 1860, 3675, 255));
        QCOMPARE(s.Label_1.ForeColor(), forms::rgb(0, 0, 0));
        QVERIFY(s.Label_1.font().bold());
        QCOMPARE(s.Label_1.Alignment(), forms::Label::Center);
        QCOMPARE(s.img_orvantis.Picture().size(), QSize(236, 62));
        // The other controls in their places, each inside its panel.
        const std::pair<QRectF, QRectF> places[] = {
            {place_of(s.Panel3D1), {0, 0, 4392, 3975}},
            {place(s.Label5), {240, 1650, 3735, 255}},
            {place_of(s.btn_Read_Disclaimer), {240, 2160, 3795, 315}},
            {place_of(s.Panel3D4), {240, 2520, 3795, 735}},
            {place(s.Label3), {120, 60, 3615, 255}},
            {place_of(s.btn_disagree), {120, 300, 1695, 315}},
            {place_of(s.btn_agree), {1980, 300, 1695, 315}}};
        for (const auto& [seen, designed] : places) QCOMPARE(seen, designed);
        for (QWidget* inside : std::initializer_list<QWidget*>{&s.Picture1, &s.btn_Read_Disclaimer, &s.Panel3D4})
            QCOMPARE(inside->parentWidget(), &s.Panel3D1);
        for (QWidget* inside : std::initializer_list<QWidget*>{&s.btn_disagree, &s.btn_agree})
            QCOMPARE(inside->parentWidget(), &s.Panel3D4);
        QCOMPARE(s.Label3.Alignment(), forms::Label::Center);
        QVERIFY(!s.Text_1.Visible());
        QCOMPARE(s.Timer1.interval(), 1);
        QVERIFY(!s.timer_3.isActive());
        QCOMPARE(GENERAL::app_path, program->folder.path());
    }

    void app_path_drops_a_trailing_separator_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("app_path");
        QTest::newRow("folder") << "/opt/orvantis" << "/opt/orvantis";
        QTest::newRow("root") << "/" << "";
        QTest::newRow("drive root") << "C:\\" << "C:";
        QTest::newRow("drive folder") << "C:\\Orvantis" << "C:\\Orvantis";
    }
    void app_path_drops_a_trailing_separator()
    {
        QFETCH(QString, reported);
        QFETCH(QString, app_path);
        forms::App().Path = reported;
        forms::form<Splash>();
        QCOMPARE(GENERAL::app_path, app_path);
    }

    // Before the window is active, each tick of Timer1 grows the logo about (2150, 720).
    void logo_grows_tick_by_tick_until_its_final_place()
    {
        Splash& s = forms::form<Splash>();  // loaded, not yet shown
        QVERIFY(s.Timer1.isActive());
        QCOMPARE(s.Timer1.interval(), 1);
        s.Timer1.stop();
        const QRectF at_rest = place(s.img_orvantis);
        for (int tick = 1; tick <= 3; ++tick) {
            s.Timer1_Timer();
            QVERIFY(!s.img_orvantis.Visible());
            QCOMPARE(place(s.img_orvantis), at_rest);
        }
        s.Timer1_Timer();  // the fourth tick only shows it
        QVERIFY(s.img_orvantis.Visible());
        QCOMPARE(place(s.img_orvantis), at_rest);
        s.Timer1_Timer();
        const float f = 5.0f / 30;
        QCOMPARE(place(s.img_orvantis),
                 QRectF(2150 - 3540 * f / 2, 720 - 930 * f / 2, 3540 * f, 930 * f));
        while (s.grow_step < 30) s.Timer1_Timer();
        QCOMPARE(place(s.img_orvantis), QRectF(380, 255, 3540, 930));
    }

    // Left alone the timer grows the logo and then stops: an inactive window costs nothing.
    void growth_stops_by_itself()
    {
        Splash& s = forms::form<Splash>();
        QTRY_VERIFY(!s.Timer1.isActive());
        QCOMPARE(s.grow_step, 30);
        QCOMPARE(place(s.img_orvantis), QRectF(380, 255, 3540, 930));
    }

    void activation_stops_the_growth_and_places_the_logo()
    {
        Splash& s = forms::form<Splash>();
        QVERIFY(s.Timer1.isActive());
        s.Show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QVERIFY(!s.Timer1.isActive());
        QVERIFY(s.grow_step < 30);
        QVERIFY(s.img_orvantis.Visible());
        QCOMPARE(place(s.img_orvantis), QRectF(380, 255, 3540, 930));
    }

    void disclaimer_read_twice_then_agree()
    {
        Splash& s = show_splash();
        QTest::mouseClick(&s.btn_Read_Disclaimer, Qt::LeftButton);
        QTest::mouseClick(&s.btn_Read_Disclaimer, Qt::LeftButton);
        QCOMPARE(program->messages.messages.size(), std::size_t(2));
        for (const platform::Message& m : program->messages.messages) {
            QCOMPARE(m.title, QStringLiteral("Orvantis  -  D I S C L A I M E R "));
            QCOMPARE(m.buttons, platform::vbOKOnly | platform::vbInformation);
        }
        QCOMPARE(program->messages.messages[0].prompt,
                 QStringLiteral(
                     "The information and formulas in this program have been obtained from a wide variety of "
                     "reputable sources.  While reasonable care has been exercised in the preparation and testing "
                     "of the program, the author disclaims any warranty, expressed or implied, as to the accuracy "
                     "or reliability of the data or calculations contained therein.  Many of the tables and "
                     "formulas yield approximate or typical values, which will not be suitable for every "
                     "application.  It is the sole responsibility of the user to validate the data and to "
                     "determine whether the results of this program are accurate and suitable for any specific "
                     "purpose.  No guarantee of accuracy or fitness for any purpose is expressed or implied.  The "
                     "author shall not be held liable for any direct, indirect, consequential or incidental damages "
                     "incurred through use of the data or calculations.  In no case shall the author's liability "
                     "extend beyond the price paid for the software.\r\rYou must accept these terms if you wish to "
                     "use the software."));
        QCOMPARE(program->messages.messages[1].prompt, program->messages.messages[0].prompt);
        QVERIFY(s.Visible());
        QVERIFY(!forms::loaded<frmSolar>());

        QTest::mouseClick(&s.btn_agree, Qt::LeftButton);
        frmSolar* f = forms::loaded<frmSolar>();
        QVERIFY(f);
        QVERIFY(f->Visible());
        QCOMPARE(f->Width(), 8000.0f);
        QCOMPARE(GENERAL::app_path, program->folder.path());
        QCOMPARE(forms::App().HelpFile, QDir::toNativeSeparators(program->folder.path() + "/Orvantis.hlp"));
        QVERIFY(!forms::loaded<Splash>());
        QVERIFY(!s.Visible());
        QVERIFY(!GENERAL::opening_animation);
    }

    // Agree and the window system's close command (Alt+F4) both shrink the
    // window to 100 x 100 twips about its centre, then open the main window.
    void closing_shrinks_about_the_centre_data()
    {
        QTest::addColumn<bool>("by_agree");
        QTest::newRow("Agree") << true;
        QTest::newRow("close command") << false;
    }
    void closing_shrinks_about_the_centre()
    {
        QFETCH(bool, by_agree);
        Splash& s = show_splash();
        s.Move(1500, 1200, 5000, 4000);  // wherever it stands when the user decides
        std::vector<QRectF> steps;
        forms::set_do_events_observer([&] {
            if (forms::loaded<Splash>() && !forms::loaded<frmSolar>())
                steps.push_back({s.Left(), s.Top(), s.Width(), s.Height()});
        });
        if (by_agree)
            QTest::mouseClick(&s.btn_agree, Qt::LeftButton);
        else
            s.close();
        forms::set_do_events_observer({});
        QVERIFY(steps.size() >= 10);
        QCOMPARE(steps[0], QRectF(1500 + 4900.0f / 20, 1200 + 3900.0f / 20, 5000 - 490, 4000 - 390));
        QCOMPARE(steps[9].width(), 100.0);
        QCOMPARE(steps[9].height(), 100.0);
        QCOMPARE(steps[9].center(), QRectF(1500, 1200, 5000, 4000).center());
        QVERIFY(forms::loaded<frmSolar>() && forms::loaded<frmSolar>()->Visible());
        QVERIFY(!forms::loaded<Splash>());
    }

    void link_colours_follow_the_pointer_and_the_button()
    {
        Splash& s = show_splash();
        const forms::Color black = forms::rgb(0, 0, 0), blue = forms::rgb(0, 0, 255), red = forms::rgb(255, 0, 0);
        const QPoint inside = link_centre(s);
        const QPoint outside = s.mapToGlobal(QPoint(5, 5));
        QVERIFY(!s.timer_3.isActive());

        move_pointer(s.Picture1, inside);
        QCOMPARE(s.Label_1.ForeColor(), blue);
        QVERIFY(s.Label_1.font().underline());
        QVERIFY(s.timer_3.isActive());
        QCOMPARE(s.timer_3.interval(), 100);

        // Moving on over it changes nothing; the ticks keep it blue while the pointer stays.
        move_pointer(s.Picture1, inside + QPoint(3, 0));
        QTest::qWait(250);
        QCOMPARE(s.Label_1.ForeColor(), blue);
        QVERIFY(s.timer_3.isActive());

        QTest::mousePress(&s.Picture1, Qt::LeftButton, {}, s.Picture1.mapFromGlobal(inside));
        QCOMPARE(s.Label_1.ForeColor(), red);
        // Leaving with the button held: black at the next tick, and the timer stops.
        QCursor::setPos(outside);
        QTRY_COMPARE(s.Label_1.ForeColor(), black);
        QVERIFY(!s.Label_1.font().underline());
        QVERIFY(!s.timer_3.isActive());
        // The release goes where the press went, as the pointer's grab makes it.
        QTest::mouseRelease(&s.Picture1, Qt::LeftButton, {}, s.Picture1.mapFromGlobal(outside));
        QCOMPARE(s.Label_1.ForeColor(), black);

        // Pressed and released on it: back to blue.
        move_pointer(s.Picture1, inside);
        QTest::mousePress(&s.Picture1, Qt::LeftButton, {}, s.Picture1.mapFromGlobal(inside));
        QTest::mouseRelease(&s.Picture1, Qt::LeftButton, {}, s.Picture1.mapFromGlobal(inside));
        QCOMPARE(s.Label_1.ForeColor(), blue);
    }

    // The frame's right and bottom edges still count as inside.
    void pointer_on_the_far_edges_counts_as_inside()
    {
        Splash& s = show_splash();
        move_pointer(s.Picture1, link_centre(s));
        const QPoint corner = s.Picture1.mapToGlobal(
            QPoint(forms::px_round(s.Picture1.Width()), forms::px_round(s.Picture1.Height())));
        QCursor::setPos(corner);
        s.link.timer_3_Timer();
        QCOMPARE(s.Label_1.ForeColor(), forms::rgb(0, 0, 255));
        QCursor::setPos(corner + QPoint(1, 0));
        s.link.timer_3_Timer();
        QCOMPARE(s.Label_1.ForeColor(), forms::rgb(0, 0, 0));
    }

    void link_click_opens_the_help_contents()
    {
        Splash& s = show_splash();
        const QPoint inside = link_centre(s);
        move_pointer(s.Picture1, inside);
        QTest::mouseClick(&s.Picture1, Qt::LeftButton, {}, s.Picture1.mapFromGlobal(inside));
        QCOMPARE(platform::last_help_request().topic, 0);
        QCOMPARE(platform::last_help_request().file, program->folder.path() + "/Orvantis.hlp");
    }

    // The whole program in a process of its own: the exit code and what ran.
    void program_ends_with_exit_code_0_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("report");
        QTest::newRow("Disagree") << "disagree" << "main window not loaded, start-up window not unloaded";
        QTest::newRow("Agree, About, close") << "agree-about-close" << "main window closed";
    }
    void program_ends_with_exit_code_0()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, report);
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--program=") + scenario});
        QVERIFY(p.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QString errors = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(out.contains(report), qPrintable(out + errors));
        // Nothing on the error output but the platform's notices.
        for (const QString& line : errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(test_support::is_platform_notice(line), qPrintable(line));
    }

    // Started outside a graphical session, the program itself says what it
    // needs: with no display named, and with one where no X server answers.
    void without_a_display_the_program_says_so_data()
    {
        QTest::addColumn<QString>("display");  // empty: not set
        QTest::addColumn<QString>("why");
        QTest::newRow("DISPLAY not set") << QString() << QStringLiteral("DISPLAY is not set");
        const QString dead = display_nobody_serves();
        QTest::newRow("DISPLAY naming no server")
            << dead << QStringLiteral("no X server accepts a connection at DISPLAY=") + dead;
    }
    void without_a_display_the_program_says_so()
    {
        QFETCH(QString, display);
        QFETCH(QString, why);
        QVERIFY2(display != QLatin1String(":"), "no free display number");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
        if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvantis"), {});
        QVERIFY(p.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 1, qPrintable(QString::number(p.exitCode()) + QLatin1Char('\n') + errors));
        QCOMPARE(errors, QStringLiteral("Orvantis needs a graphical session and could not open a display (") + why +
                             QStringLiteral(").\nStart it from a desktop, or with DISPLAY naming a running X server.\n"));
    }
};

// Runs the program as main does, acting on its windows from the event loop.
static int run_scenario(const QString& scenario)
{
    Program program;
    QTimer::singleShot(0, [scenario] {
        Splash* s = forms::loaded<Splash>();
        if (!s || !QTest::qWaitForWindowExposed(s)) return;
        if (scenario == QLatin1String("disagree")) {
            QTest::mouseClick(&s->btn_disagree, Qt::LeftButton);
            std::printf("main window %s, start-up window %s\n", forms::loaded<frmSolar>() ? "loaded" : "not loaded",
                        forms::loaded<Splash>() ? "not unloaded" : "unloaded");
        } else {
            QTest::mouseClick(&s->btn_agree, Qt::LeftButton);
            frmSolar* f = forms::loaded<frmSolar>();
            if (!f) return;
            f->mnu_about.action()->trigger();
            f->close();
            std::printf("main window closed\n");
        }
        std::fflush(stdout);
    });
    return run_program();
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (first.startsWith(QLatin1String("--program="))) return run_scenario(first.mid(10));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSplash test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_splash.moc"
