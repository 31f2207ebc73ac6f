#include "analysis/frm_alignments.h"
#include "main_window/frm_solar.h"
#include "orrery/orbital_model.h"
#include "platform/help.h"
#include "platform/settings.h"
#include "shared/body_table.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QDate>
#include <QMenuBar>
#include <QtTest>

using test_support::Program;

class TestFrmSolar : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    frmSolar& start()
    {
        frmSolar& f = forms::form<frmSolar>();
        if (!QTest::qWaitForWindowExposed(&f)) qWarning("main window not exposed");
        return f;
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void starts_on_today_centred_at_its_design_size()
    {
        frmSolar& f = start();
        QVERIFY(f.Visible());
        QCOMPARE(f.Caption(), QStringLiteral("Orvantis"));
        QCOMPARE(f.Width(), 8000.0f);
        QCOMPARE(f.Height(), 7300.0f);
        QCOMPARE(f.Left(), forms::Screen::Width() / 2 - 4000);
        QCOMPARE(f.Top(), forms::Screen::Height() / 2 - 3650);
        const double today = orbital_model::date_to_day_number(QDate::currentDate());
        QCOMPARE(GENERAL::day_number, today);
        QCOMPARE(f.HScroll1.Value(), int(today));
        QCOMPARE(f.HScroll1.Min(), -29769);
        QCOMPARE(f.HScroll1.Max(), 32691);
        QCOMPARE(f.HScroll1.LargeChange(), 7);
        QCOMPARE(f.Text1.Text(), orbital_model::day_to_date_text(today));
        QCOMPARE(f.rotation, std::int16_t(180));
        QVERIFY(f.mnu_orbits.Checked());
        QVERIFY(f.mnu_labels.Checked());
        QCOMPARE(f.HelpContextID(), 1000);
        // The first drawing loaded the alignment finder, hidden; its flag is clear.
        QVERIFY(forms::loaded<frm_alignments>() != nullptr);
        QVERIFY(!forms::loaded<frm_alignments>()->Visible());
        QVERIFY(!GENERAL::alignments_loaded);
        QCOMPARE(GENERAL::default_colors[0], forms::rgb(255, 255, 0));
        QCOMPARE(GENERAL::default_colors[4], forms::rgb(255, 0, 0));
        QCOMPARE(GENERAL::default_colors[12], forms::rgb(0, 0, 255));
        QCOMPARE(GENERAL::default_colors[13], forms::rgb(128, 128, 128));
        QCOMPARE(GENERAL::alignment_color, forms::rgb(255, 0, 0));
        QVERIFY(f.mnu_tooltip.Checked());  // no stored setting: on
    }

    void stored_tooltip_setting_sets_the_mark_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("On") << "On" << true;
        QTest::newRow("other case") << "on" << false;
        QTest::newRow("Off") << "Off" << false;
    }
    void stored_tooltip_setting_sets_the_mark()
    {
        QFETCH(QString, stored);
        QFETCH(bool, on);
        platform::SaveSetting(QStringLiteral("Orvantis"), QStringLiteral("Settings"), QStringLiteral("Tooltiptext"),
                              stored);
        frmSolar& f = start();
        QCOMPARE(f.mnu_tooltip.Checked(), on);
    }

    void menu_tree_captions_and_shortcuts()
    {
        frmSolar& f = start();
        QStringList seen;
        for (QAction* menu : f.menu_bar().actions()) {
            seen << menu->text();
            for (QAction* a : menu->menu()->actions()) {
                seen << (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                            (a->shortcut().isEmpty() ? QString() : QLatin1Char('|') + a->shortcut().toString());
                if (a->menu())
                    for (QAction* b : a->menu()->actions()) seen << QStringLiteral(">") + b->text();
            }
        }
        const QStringList expected = {
            "&File", "&Start/Stop Motion", "&Today|Ctrl+T", "Restore &Defaults|Ctrl+D", "&Print...|Ctrl+P", "-",
            "E&xit|Ctrl+Q",
            "&View", "&Color Selector...", "Galilean Moons of &Jupiter Simulator...|Ctrl+J", "Planet &Info",
            ">&The Sun", ">Mercur&y", ">&Venus", ">&Earth", ">   Earth's M&oon", ">&Mars", ">&Jupiter", ">&Saturn",
            ">&Uranus", ">&Neptune", ">&Pluto", "&Hide Controls|Ctrl+H", "Clear &Window",
            "&Options", "Show &Orbits|Ctrl+O", "Show &Labels|Ctrl+L", "Show Planet &Images|Ctrl+I",
            "     Show &Sun Image", "Show &Moon Phase|Ctrl+M", "-", "&Earth Center|Ctrl+E", "-",
            "&Alignment Finder...", "-", "&Spirograph", "Spirograph &Options...",
            "&Help", "Show &ToolTip Help Windows", "&Help Contents", "&About Orvantis"};
        QCOMPARE(seen, expected);
        QVERIFY(f.mnu_sun_image.Checked());
        QVERIFY(!f.mnu_sun_image.Enabled());
    }

    void layout_at_the_design_size()
    {
        frmSolar& f = start();
        QCOMPARE(f.center_x, 4000.0f);
        QCOMPARE(f.center_y, 3575.0f);
        QCOMPARE(f.sun_x, 4000.0f);
        QCOMPARE(f.sun_y, 3575.0f);
        QCOMPARE(f.frame_Moon_Phase.Left(), 8000.0f - 1452 - 200);
        QCOMPARE(f.frame_Moon_Phase.Top(), 7300.0f - 1572 - 700);
        QCOMPARE(f.Frame_scales.Left(), 8000.0f - 2772 - 200);
        QCOMPARE(f.lbl_sun.Left(), 4020.0f);
        QCOMPARE(f.lbl_sun.Top(), 3595.0f);
    }

    void layout_not_to_scale_with_units_of_75()
    {
        frmSolar& f = start();
        const float border = f.Height() - f.ScaleHeight();
        f.setHeight(6800 + border);  // inside: 6800 twips, both units 75
        QCOMPARE(f.orbit_unit, std::int16_t(75));
        QCOMPARE(f.size_unit, std::int16_t(75));
        f.txt_min_dia.setText(QStringLiteral("4"));  // 60 twips
        f.Initialize();
        const float radii[] = {375, 675, 975, 150, 1275, 1575, 1875, 2175, 2475, 2775};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f.orbit_radius[i], radii[i]);
            if (f.orbit[i]) QCOMPARE(f.orbit[i]->Width(), 2 * radii[i]);
        }
        const float sizes[] = {60, 105, 112.5, 60, 150, 225, 206.25, 150, 150, 60};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f.disc[i]->Width(), sizes[i]);
            QCOMPARE(f.picture[i]->Height(), sizes[i]);
        }
        QCOMPARE(f.Sun.Width(), 300.0f);
        QCOMPARE(f.Sun.Left(), f.sun_x - 150);
        // A label's top left corner touches its disc's bottom right corner.
        QCOMPARE(f.lbl_mars.Left(), f.Mars.Left() + f.Mars.Width());
        QCOMPARE(f.lbl_mars.Top(), f.Mars.Top() + f.Mars.Height());
    }

    void view_angle_flattens_the_orbits()
    {
        frmSolar& f = start();
        f.Initialize();
        for (forms::Shape* o : f.orbit)
            if (o) QCOMPARE(o->Height(), o->Width());
        f.txt_angle.setText(QStringLiteral("0"));
        f.Initialize();
        for (int i = 0; i < 10; ++i) {
            if (f.orbit[i]) QCOMPARE(f.orbit[i]->Height(), 0.0f);
            if (i == body::Moon) continue;
            QCOMPARE(f.disc[i]->Top() + f.disc[i]->Width() / 2, f.sun_y);
        }
    }

    void orbits_to_scale_keep_the_moon_outside_the_earth()
    {
        frmSolar& f = start();
        f.chk_to_scale.setValue(1);
        f.txt_scale.setText(QStringLiteral("100000"));
        f.Initialize();
        QVERIFY(qAbs(f.orbit_radius[body::Earth] - 1496.386f) < 0.001f);
        QCOMPARE(f.orbit_radius[body::Moon], f.Earth.Height());
        // A scale box not above 0 keeps the previous scale.
        f.txt_scale.setText(QStringLiteral("0"));
        f.Initialize();
        QCOMPARE(f.orbit_scale, 100000.0f);
    }

    void resize_rules()
    {
        frmSolar& f = start();
        const float border = f.Height() - f.ScaleHeight();
        f.setWidth(5000);
        QCOMPARE(f.Width(), 8000.0f);
        f.setHeight(1000);
        QCOMPARE(f.Height(), border + 3600);
        QCOMPARE(f.ScaleHeight(), 3600.0f);
        QCOMPARE(f.orbit_unit, std::int16_t(40));  // 3600 x 75 / 6800 = 39.7
        QCOMPARE(f.txt_angle.Top(), f.Height() - 400 - border);
        QCOMPARE(f.Hscroll_Rotation.Top(), f.txt_angle.Top());
        QCOMPARE(f.Vscroll_Angle.Height(), f.txt_angle.Top() - f.Vscroll_Angle.Top() - 5);
        QCOMPARE(f.Frame_scales.Top(), 750.0f);
        f.setWidth(10900);
        QCOMPARE(f.Frame_scales.Top(), 80.0f);
        f.setWidth(10899);
        QCOMPARE(f.Frame_scales.Top(), 750.0f);
        // Orbits wider than the window stay hidden when the orbits come on.
        f.mnu_orbits_Click();
        f.mnu_orbits_Click();
        for (forms::Shape* o : f.orbit)
            if (o) QCOMPARE(o->Visible(), o->Width() <= f.Width());
        QCOMPARE(f.lbl_loading_images.Top(), f.Height() / 3 * 2);
    }

    void minimised_window_is_not_laid_out()
    {
        frmSolar& f = start();
        const float left = f.Mercury_Orbit.Left();
        f.setWindowState(1);
        QCoreApplication::processEvents();
        QCOMPARE(f.Mercury_Orbit.Left(), left);
    }

    void discs_are_drawn_where_their_twips_say()
    {
        frmSolar& f = start();
        const QImage img = f.client().grab().toImage();
        int checked = 0;
        std::vector<const forms::Shape*> discs(f.disc.begin(), f.disc.end());
        discs.push_back(&f.Sun);
        for (const forms::Shape* d : discs) {
            const QPoint at(qFloor((d->Left() + d->Width() / 2) / 15), qFloor((d->Top() + d->Height() / 2) / 15));
            // Skip a disc hidden under a control or another body.
            QWidget* over = f.client().childAt(at);
            bool covered = over != nullptr;
            for (const forms::Shape* other : discs)
                if (other != d && QRectF(other->Left() / 15, other->Top() / 15, other->Width() / 15,
                                         other->Height() / 15).contains(at))
                    covered = true;
            for (const forms::Label* l : f.label)
                if (l && QRectF(l->Left() / 15, l->Top() / 15, l->Width() / 15, l->Height() / 15).contains(at))
                    covered = true;
            if (covered) continue;
            QCOMPARE(img.pixelColor(at), forms::to_qcolor(d->FillColor()));
            ++checked;
        }
        QVERIFY2(checked >= 8, qPrintable(QString::number(checked)));
    }

    void help_opens_at_the_focused_control_topic()
    {
        frmSolar& f = start();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Text1.setFocus();
        QTest::keyClick(&f.Text1, Qt::Key_F1);
        QCOMPARE(platform::last_help_request().topic, 1031);
        QVERIFY(platform::last_help_request().file.endsWith(QStringLiteral("Orvantis.hlp")));
        QTest::mouseClick(&f.cmd_help, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(platform::last_help_request().topic, 1000);
        f.Text1.setFocus();
        f.mnu_contents.action()->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(platform::last_help_request().topic, 1000);
    }

    void closing_unloads_every_window_and_ends_the_program()
    {
        frmSolar& f = start();
        QTimer::singleShot(0, &f, [&f] { f.close(); });
        const int code = QCoreApplication::exec();
        QCOMPARE(code, 0);
        QVERIFY(GENERAL::exit_requested);
        QVERIFY(GENERAL::app_closing);
        QVERIFY(forms::loaded<frmSolar>() == nullptr);
        QVERIFY(forms::loaded<frm_alignments>() == nullptr);
    }

    void exit_menu_ends_the_program()
    {
        frmSolar& f = start();
        f.mnu_exit.action()->trigger();
        QVERIFY(GENERAL::exit_requested);
        QVERIFY(forms::loaded<frmSolar>() == nullptr);
    }
};

QTEST_MAIN(TestFrmSolar)
#include "test_frm_solar.moc"
