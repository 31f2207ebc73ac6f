// Timezone.ini as a hostile or unlucky user may leave it: strange kinds of
// file, values out of range, a file that can be neither read nor written.

#include "moons/frm_moonsjup.h"
#include "moons/time_zones.h"
#include "support/files.h"
#include "support/program.h"
#include "support/warnings.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtTest>
#include <sys/stat.h>

using test_support::Program;
using test_support::read_all;
using test_support::write_all;

namespace {

QByteArray file_of(const QByteArray& index, const QByteArray& dst, const QByteArray& offset, const QByteArray& tilt)
{
    return "Generated file - do not edit!\r\n" + index + "\r\n" + dst + "\r\n" + offset + "\r\n" + tilt + "\r\n \r\n";
}

void type_into(forms::TextBox& box, const QString& text)
{
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
    // A long text is pasted, as a user would.
    if (text.size() > 100) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(&box, text);
    }
    QTest::keyClick(&box, Qt::Key_Return);
}

}  // namespace

class TestTimezoneIni : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    QString ini() const { return time_zones::file_path(program->folder.path()); }
    QString in_folder(const char* name) const { return program->folder.filePath(QString::fromLatin1(name)); }

    // The program ends and starts again: the window reads its file afresh.
    frm_Moonsjup& restarted()
    {
        GENERAL::app_closing = true;
        forms::unload<frm_Moonsjup>();
        GENERAL::app_closing = false;
        return forms::form<frm_Moonsjup>();
    }

    std::vector<QString> prompts() const { return program->messages.prompts(); }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    // Not a settings file at all: read without waiting or flooding, reported
    // once as damaged, the defaults shown; the save then replaces nothing and
    // says so once.
    // A link, even to a regular file, is neither read nor written through:
    // the file it leads to may be anyone's.
    void strange_kinds_of_file_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why_not_saved");
        const QString not_regular = QStringLiteral("not a regular file");
        const QString a_link = QStringLiteral("a link");
        QTest::newRow("pipe with no writer") << "fifo" << not_regular;
        QTest::newRow("link to a pipe") << "link to fifo" << a_link;
        QTest::newRow("link to an endless device") << "link to /dev/zero" << a_link;
        QTest::newRow("link to a regular file") << "link to a file" << a_link;
        QTest::newRow("folder") << "folder" << not_regular;
        QTest::newRow("larger than six lines can be") << "large" << QString();
    }
    void strange_kinds_of_file()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why_not_saved);
        const QString fifo = in_folder("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString linked_file = in_folder("elsewhere");
        const QByteArray linked_contents = file_of(" 21 ", " 0 ", "+5.5", "7");
        write_all(linked_file, linked_contents);
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(ini()).constData(), 0600), 0);
        if (kind == "link to fifo") QVERIFY(QFile::link(fifo, ini()));
        if (kind == "link to a file") QVERIFY(QFile::link(linked_file, ini()));
        if (kind == "link to /dev/zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), ini()));
        if (kind == "folder") QVERIFY(QDir(program->folder.path()).mkdir(time_zones::file_name()));
        if (kind == "large") write_all(ini(), file_of(" 21 ", " 1 ", "+5.5", "7") + QByteArray(5000, ' '));

        frm_Moonsjup& f = forms::form<frm_Moonsjup>();
        QCOMPARE(prompts(), std::vector<QString>{"Error number 75 has occurred."});
        QCOMPARE(f.cmb_time_zone.ListIndex(), 13);
        QCOMPARE(f.chk_DST.Value(), 0);
        QCOMPARE(f.txt_time_zone.Text(), QStringLiteral("0"));
        QCOMPARE(f.txt_angle2.Text(), QStringLiteral("3.0"));

        // No system device is written to, even by a faulty save: the link now
        // leads to the pipe in the test's folder.
        if (kind == "link to /dev/zero") {
            QVERIFY(QFile::remove(ini()));
            QVERIFY(QFile::link(fifo, ini()));
        }
        const QFileInfo before(ini());
        f.chk_DST.setValue(1);
        f.Unload();
        if (kind == "large") {
            // A regular file is replaced by a sound one.
            QCOMPARE(prompts().size(), std::size_t(1));
            QCOMPARE(read_all(ini()), file_of(" 13 ", " 1 ", "0", "3.0"));
            return;
        }
        QCOMPARE(prompts().size(), std::size_t(2));
        QVERIFY(prompts()[1].startsWith(QStringLiteral("The time zone settings cannot be saved to ")));
        QVERIFY2(prompts()[1].contains(why_not_saved), qPrintable(prompts()[1]));
        const QFileInfo after(ini());
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
        QCOMPARE(read_all(linked_file), linked_contents);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        // Told once: a second failing close says nothing more.
        f.Show();
        f.Unload();
        QCOMPARE(prompts().size(), std::size_t(2));
    }

    // Every value is checked against what its control accepts; a value
    // outside is a damaged line: one message, that line's default, the other
    // lines as saved, and a sound file at the next close.
    void values_out_of_range_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("tilt");
        const QByteArray many_digits(1000, '9');
        QTest::newRow("tilt 1e308") << file_of("21", "1", "-4", "1e308") << "-4" << "3.0";
        QTest::newRow("tilt -45") << file_of("21", "1", "-4", "-45") << "-4" << "3.0";
        QTest::newRow("tilt nan") << file_of("21", "1", "-4", "nan") << "-4" << "3.0";
        QTest::newRow("offset 1e308") << file_of("21", "1", "1e308", "7") << "0" << "7";
        QTest::newRow("offset 1e400") << file_of("21", "1", "1e400", "7") << "0" << "7";
        QTest::newRow("offset of 1,000 digits") << file_of("21", "1", many_digits, "7") << "0" << "7";
        QTest::newRow("offset 15") << file_of("21", "1", "15", "7") << "0" << "7";
        QTest::newRow("offset -12.5") << file_of("21", "1", "-12.5", "7") << "0" << "7";
        QTest::newRow("offset inf") << file_of("21", "1", "inf", "7") << "0" << "7";
        QTest::newRow("offset -Infinity") << file_of("21", "1", "-Infinity", "7") << "0" << "7";
        QTest::newRow("offset NaN") << file_of("21", "1", "NaN", "7") << "0" << "7";
        QTest::newRow("index nan") << file_of("nan", "1", "-4", "7") << "-4" << "7";
        QTest::newRow("index 1e400") << file_of("1e400", "1", "-4", "7") << "-4" << "7";
    }
    void values_out_of_range()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, offset);
        QFETCH(QString, tilt);
        write_all(ini(), file);
        frm_Moonsjup& f = forms::form<frm_Moonsjup>();
        QCOMPARE(prompts(), std::vector<QString>{"Error number 380 has occurred."});
        QCOMPARE(f.txt_time_zone.Text(), offset);
        QCOMPARE(f.txt_angle2.Text(), tilt);
        QCOMPARE(f.chk_DST.Value(), 1);
        // The moons stay in the views.
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(std::isfinite(f.pole_moon[i]->Left()) && std::isfinite(f.earth_moon[i]->Top()));
            QVERIFY(f.earth_moon[i]->Top() > -f.earth_moon[i]->Height() &&
                    f.earth_moon[i]->Top() < f.Picture2.Height());
        }
        f.Unload();
        frm_Moonsjup& g = restarted();
        QCOMPARE(prompts().size(), std::size_t(1));
        QCOMPARE(g.txt_time_zone.Text(), offset);
        QCOMPARE(g.txt_angle2.Text(), tilt);
    }

    // The zone box takes the offsets of this world only.
    void the_zone_box_refuses_offsets_no_place_has_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1e400") << "1e400" << "+5.5";
        QTest::newRow("1e308") << "1e308" << "+5.5";
        QTest::newRow("twenty digits") << "99999999999999999999" << "+5.5";
        QTest::newRow("10,000 digits") << QString(10000, QLatin1Char('9')) << "+5.5";
        QTest::newRow("-13") << "-13" << "+5.5";
        QTest::newRow("nan") << "nan" << "+5.5";
        QTest::newRow("14, the last") << "14" << "14";
        QTest::newRow("-12, the first") << "-12" << "-12";
        QTest::newRow("no number: 0 hours") << "abc" << "abc";
    }
    void the_zone_box_refuses_offsets_no_place_has()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        frm_Moonsjup& f = forms::form<frm_Moonsjup>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.cmb_time_zone.setListIndex(21);
        type_into(f.txt_time_zone, typed);
        const bool refused = shown != typed;
        QCOMPARE(prompts().size(), std::size_t(refused ? 1 : 0));
        if (refused) QCOMPARE(prompts()[0], QStringLiteral("Enter a time zone offset between -12 and +14"));
        QCOMPARE(f.txt_time_zone.Text(), shown);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(f.pole_moon[i]->Left() > -f.pole_moon[i]->Width() && f.pole_moon[i]->Left() < f.Picture1.Width());
        f.Unload();
        QVERIFY(read_all(ini()).contains("\r\n" + shown.toUtf8() + "\r\n"));
    }

    // Typed and left by closing the window, before Enter: not saved as it is.
    void a_zone_offset_typed_but_not_confirmed_is_not_saved()
    {
        frm_Moonsjup& f = forms::form<frm_Moonsjup>();
        f.cmb_time_zone.setListIndex(21);
        f.txt_time_zone.setText(QStringLiteral("1e400"));
        f.txt_angle2.setText(QStringLiteral("-45"));
        f.Unload();
        QCOMPARE(read_all(ini()), file_of(" 21 ", " 0 ", "+5.5", "0"));
        restarted();
        QVERIFY(prompts().empty());
    }

    // However long a text the boxes take, what the window writes the next
    // start reads back: up to 100 characters the text itself, past that the
    // number it stands for.
    void long_texts_in_the_boxes_are_read_back_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("tilt");
        QTest::addColumn<QString>("zone_saved");
        QTest::addColumn<QString>("tilt_saved");
        const auto text = [](const char* number, qsizetype length, char letter) {
            const QString n = QString::fromLatin1(number);
            return n + QString(length - n.size(), QLatin1Char(letter));
        };
        QTest::newRow("100 characters") << text("5", 100, 'x') << text("45", 100, 'y') << text("5", 100, 'x')
                                        << text("45", 100, 'y');
        QTest::newRow("101 characters") << text("5", 101, 'x') << text("45", 101, 'y') << "5" << "45";
        QTest::newRow("5000 characters") << text("5", 5000, 'x') << text("45", 5000, 'y') << "5" << "45";
    }
    void long_texts_in_the_boxes_are_read_back()
    {
        QFETCH(QString, zone);
        QFETCH(QString, tilt);
        QFETCH(QString, zone_saved);
        QFETCH(QString, tilt_saved);
        frm_Moonsjup& f = forms::form<frm_Moonsjup>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(&f.chk_DST, Qt::LeftButton, {}, QPoint(5, 6));
        type_into(f.txt_time_zone, zone);
        // The Earth view's tilt box shows with its orbits, at a click on the view.
        QTest::mouseClick(&f.Picture2, Qt::LeftButton, {}, QPoint(400, 30));
        QVERIFY(f.txt_angle2.isVisible());
        type_into(f.txt_angle2, tilt);
        QVERIFY(prompts().empty());
        frm_Moonsjup& g = restarted();
        QCOMPARE(QString::fromUtf8(read_all(ini())).split(QStringLiteral("\r\n")).mid(3, 2),
                 (QStringList{zone_saved, tilt_saved}));
        QVERIFY(prompts().empty());
        QCOMPARE(g.chk_DST.Value(), 1);
        QCOMPARE(g.txt_time_zone.Text(), QStringLiteral("5"));
        QCOMPARE(g.txt_angle2.Text(), tilt_saved);
    }
};

QTEST_MAIN(TestTimezoneIni)
#include "test_timezone_ini.moc"
