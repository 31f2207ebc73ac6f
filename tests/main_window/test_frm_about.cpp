// The About window and System Information.

#include "main_window/frm_about.h"
#include "main_window/frm_solar.h"
#include "platform/registry.h"
#include "support/main_window.h"
#include "support/warnings.h"

#include <QFile>
#include <QMenuBar>
#include <QtTest>
#include <map>

using test_support::Program;

namespace {

// A registry holding what a case puts in it, noting what is asked of it.
class FakeRegistry final : public platform::Registry {
public:
    // One stored value: its registry type code and its raw bytes, exactly as the case writes them.
    struct Value {
        std::uint32_t type;
        QByteArray data;
    };
    // Key path, then value name, then value; a key absent here fails to open with
    // registry_not_found.
    std::map<QString, std::map<QString, Value>> keys;
    // Every key path passed to open_key and every value name queried, in call order, failures
    // included.
    QStringList opened, queried;
    // Successful opens minus closes of a nonzero handle; cases expect 0 afterwards, meaning every
    // opened key was closed again.
    int open_handles = 0;

    // Installs itself as the registry for its own lifetime, so each case's fake lasts only for
    // that case's scope.
    FakeRegistry() { platform::set_registry(this); }
    ~FakeRegistry() override { platform::set_registry(nullptr); }

    long open_key(std::uint32_t root, const QString& key, std::uint32_t access, quintptr& handle) override
    {
        opened << key;
        handle = 0;
        // A root other than HKEY_LOCAL_MACHINE, or any access other than full access, returns 5;
        // the handle stays 0 on every failure.
        if (root != platform::HKEY_LOCAL_MACHINE || access != platform::key_full_access) return 5;
        const auto it = keys.find(key);
        if (it == keys.end()) return platform::registry_not_found;
        // The handle is the address of the key's value map, which stays valid because std::map
        // nodes do not move when other keys are inserted.
        handle = reinterpret_cast<quintptr>(&it->second);
        ++open_handles;
        return platform::registry_ok;
    }
    long query_value(quintptr handle, const QString& name, std::uint32_t& type, QByteArray& data,
                     std::uint32_t& size) override
    {
        queried << name;
        // Turns the handle back into the value map that open_key gave out.
        const auto& values = *reinterpret_cast<std::map<QString, Value>*>(handle);
        const auto it = values.find(name);
        if (it == values.end()) return platform::registry_not_found;
        type = it->second.type;
        data = it->second.data;
        // size is the stored byte count, including any NUL the case put in.
        size = static_cast<std::uint32_t>(it->second.data.size());
        return platform::registry_ok;
    }
    void close_key(quintptr handle) override
    {
        // A zero handle, as a failed open leaves, is not counted, so closing after a failure keeps
        // the count right.
        if (handle) --open_handles;
    }
};

// Design rectangle of any control with Left, Top, Width and Height, in the form's scale units.
template <class C>
QRectF place_of(const C& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}
QRectF item_place(const forms::Item& i) { return {i.Left(), i.Top(), i.Width(), i.Height()}; }

// Key whose PATH value names the system information program directly.
const QString msinfo = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
// Key whose MSINFO value names the folder that holds the program.
const QString location = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// An executable script that leaves a file named after itself plus ".ran" when it runs.
QString make_stub(const QString& path)
{
    QFile f(path);
    // An empty path comes back if the file cannot be written.
    if (!f.open(QIODevice::WriteOnly)) return {};
    // $0 is the script's own path, so running it creates path + ".ran"; cases wait for that file
    // to know the script ran.
    f.write("#!/bin/sh\n: > \"$0.ran\"\n");
    f.close();
    // Adds execute permission so the file can be started as a program.
    f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return path;
}

}  // namespace

class TestFrmAbout : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;
    // PATH as it was before the case; several cases point PATH at a temporary folder, and cleanup
    // restores it.
    QByteArray saved_path;

    // Opens the About window through the menu entry's action and waits until it is exposed,
    // warning if it is not loaded or not shown.
    frmAbout& open_about(frmSolar& f)
    {
        f.mnu_about.action()->trigger();
        frmAbout* about = forms::loaded<frmAbout>();
        if (!about || !QTest::qWaitForWindowExposed(about)) qWarning("About window not shown");
        return *about;
    }

private slots:
    void init()
    {
        program = std::make_unique<Program>();
        saved_path = qgetenv("PATH");
    }
    void cleanup()
    {
        test_support::fail_on_unexpected_warnings();
        qputenv("PATH", saved_path);
        program.reset();
    }

    void opens_from_the_help_menu_with_its_design()
    {
        frmSolar& f = test_support::start_main_window();
        QVERIFY(f.mnu_about.Enabled());
        QCOMPARE(f.mnu_about.Caption(), QStringLiteral("&About Orvantis"));
        QVERIFY(!forms::loaded<frmAbout>());
        frmAbout& a = open_about(f);
        QVERIFY(a.Visible());
        QCOMPARE(a.Caption(), QStringLiteral("About Orvantis"));
        QCOMPARE(a.ScaleWidth(), 5700.0f);
        QCOMPARE(a.ScaleHeight(), 4800.0f);
        // 2340 and 1935 twips at 15 twips per pixel place the window at screen pixel (156, 129).
        QCOMPARE(a.mapToGlobal(QPoint(0, 0)), QPoint(2340 / 15, 1935 / 15));
        QCOMPARE(a.lbl_Version.Caption(), QStringLiteral("Version 2.0"));
        QCOMPARE(a.Label_1.Caption(), web_address);
        QCOMPARE(a.Image1.Picture().size(), QSize(236, 62));
        QVERIFY(!a.icon.Picture().isNull());
        QVERIFY(a.Text1.isReadOnly());
        QCOMPARE(a.cmd_OK.Caption(), QStringLiteral("OK"));
        QCOMPARE(a.cmd_SysInfo.Caption(), QStringLiteral("&System Info..."));
        QCOMPARE(a.Line1.BorderColor(), forms::rgb(128, 128, 128));
        QCOMPARE(QLineF(a.Line1.X1(), a.Line1.Y1(), a.Line1.X2(), a.Line1.Y2()), QLineF(90, 3405, 5654, 3405));
        // Each control's rectangle paired with its design rectangle.
        const std::pair<QRectF, QRectF> places[] = {
            {place_of(a.picIcon), {240, 435, 540, 540}},       {item_place(a.Image1), {1080, 240, 3540, 930}},
            {item_place(a.lbl_Version), {4680, 840, 885, 225}}, {place_of(a.Picture1), {1080, 1195, 3795, 326}},
            {item_place(a.Label_1), {0, 0, 3675, 255}},         {place_of(a.Text1), {120, 3600, 4047, 975}},
            {place_of(a.cmd_OK), {4245, 3705, 1260, 345}},      {place_of(a.cmd_SysInfo), {4260, 4155, 1245, 345}}};
        for (const auto& [seen, designed] : places) QCOMPARE(seen, designed);
        // The link as in the start-up window: centred, bold, black at rest, its timer idle.
        QCOMPARE(a.Label_1.Alignment(), forms::Label::Center);
        QVERIFY(a.Label_1.font().bold());
        QCOMPARE(a.Label_1.ForeColor(), forms::rgb(0, 0, 0));
        QVERIFY(!a.timer_3.isActive());
        QCOMPARE(a.Text1.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // OK is the default button, which the Enter row below relies on.
        QVERIFY(a.cmd_OK.isDefault());
        QCOMPARE(a.Text1.Text(),
                 QStringLiteral(
                     "Disclaimer:\r\nThe information and formulas in this program have been obtained from a wide "
                     "variety of reputable sources. While reasonable care has been exercised in the preparation and "
                     "testing of the program, the author disclaims any warranty, expressed or implied, as to the "
                     "accuracy or reliability of the data or calculations contained therein. Many of the tables and "
                     "formulas yield approximate or typical values, which will not be suitable for every "
                     "application. It is the sole responsibility of the user to validate the data and to determine "
                     "whether the results of this program are accurate and suitable for any specific purpose. No "
                     "guarantee of accuracy or fitness for any purpose is expressed or implied. It is strongly "
                     "recommended that the data be checked against other sources before application. The author "
                     "shall not be held liable for any direct, indirect, consequential or incidental damages "
                     "incurred through use of the data or calculations. In no case shall the author's liability "
                     "extend beyond the price paid for the software.\r\n"));
    }

    // OK, Esc, Enter and the close command all only hide it; it opens again as it was.
    void closing_hides_and_reopening_keeps_its_state_data()
    {
        QTest::addColumn<QString>("how");
        // One row per way of closing; the row name doubles as the value.
        for (const char* how : {"OK", "Esc", "Enter", "close command"}) QTest::newRow(how) << how;
    }
    void closing_hides_and_reopening_keeps_its_state()
    {
        QFETCH(QString, how);
        frmSolar& f = test_support::start_main_window();
        frmAbout& a = open_about(f);
        a.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&a));
        // Scrolling to the bottom gives the window a state that reopening must keep.
        a.Text1.verticalScrollBar()->setValue(a.Text1.verticalScrollBar()->maximum());
        const int scrolled = a.Text1.verticalScrollBar()->value();
        if (how == QLatin1String("OK"))
            QTest::mouseClick(&a.cmd_OK, Qt::LeftButton);
        else if (how == QLatin1String("Esc"))
            QTest::keyClick(&a, Qt::Key_Escape);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(a.focusWidget() ? a.focusWidget() : &a, Qt::Key_Return);
        else
            a.close();
        // Hidden, not unloaded: the same object is still loaded, and no message was shown.
        QVERIFY(!a.Visible());
        QCOMPARE(forms::loaded<frmAbout>(), &a);
        QVERIFY(program->messages.messages.empty());

        // Reopening returns the same window with its scroll position untouched.
        QCOMPARE(&open_about(f), &a);
        QVERIFY(a.Visible());
        QCOMPARE(a.Text1.verticalScrollBar()->value(), scrolled);
    }

    void main_window_closing_unloads_it()
    {
        frmSolar& f = test_support::start_main_window();
        frmAbout& a = open_about(f);
        QTest::mouseClick(&a.cmd_OK, Qt::LeftButton);
        // Closing the main window also unloads the hidden About window.
        f.close();
        QVERIFY(!forms::loaded<frmAbout>());
        QVERIFY(!forms::loaded<frmSolar>());
    }

    // The machine's own registry layer: the first system information program on the search path.
    void system_info_starts_the_program_found_on_the_search_path()
    {
        // A temporary folder that becomes the only PATH entry.
        QTemporaryDir bin;
        // The second of the known programs only: the search goes on past a missing first one.
        const QString stub = make_stub(bin.filePath(platform::system_information_programs[1]));
        qputenv("PATH", QFile::encodeName(bin.path()));
        frmSolar& f = test_support::start_main_window();
        frmAbout& a = open_about(f);
        QTest::mouseClick(&a.cmd_SysInfo, Qt::LeftButton);
        // QTRY_VERIFY keeps polling, because the script runs as a separate process.
        QTRY_VERIFY(QFile::exists(stub + ".ran"));
        QVERIFY(program->messages.messages.empty());
        // The About window stays open after starting the program.
        QVERIFY(a.Visible());
    }

    void system_info_without_a_program_says_it_is_unavailable()
    {
        QTemporaryDir empty;
        // An empty folder as the whole PATH leaves nothing to find.
        qputenv("PATH", QFile::encodeName(empty.path()));
        frmSolar& f = test_support::start_main_window();
        frmAbout& a = open_about(f);
        QTest::mouseClick(&a.cmd_SysInfo, Qt::LeftButton);
        QCOMPARE(program->messages.prompts(), std::vector<QString>{system_info_unavailable});
        QCOMPARE(program->messages.messages[0].title, QStringLiteral("Orvantis"));
        QVERIFY(a.Visible());
    }

    // Through a registry the case fills in.
    void system_info_by_the_registry_entries_data()
    {
        QTest::addColumn<QString>("path_entry");      // "missing", or a file to register ("stub", "none")
        QTest::addColumn<QString>("folder_entry");    // "missing", "with stub", "with stub, trailing /", "empty folder"
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("keys_opened");
        // Both keys, in that order; the folder key is opened only when the first gives no path.
        const QStringList both = {msinfo, location};
        QTest::newRow("path to a program") << "stub" << "with stub" << true << QStringList{msinfo};
        // Found but missing: the message, and the folder entry is not read.
        QTest::newRow("path to no file") << "none" << "with stub" << false << QStringList{msinfo};
        QTest::newRow("folder with the program") << "missing" << "with stub" << true << both;
        QTest::newRow("folder with a trailing /") << "missing" << "with stub, trailing /" << true << both;
        QTest::newRow("folder without it") << "missing" << "empty folder" << false << both;
        // No key is stored, so both opens fail with registry_not_found.
        QTest::newRow("neither") << "missing" << "missing" << false << both;
    }
    void system_info_by_the_registry_entries()
    {
        QFETCH(QString, path_entry);
        QFETCH(QString, folder_entry);
        QFETCH(bool, started);
        QFETCH(QStringList, keys_opened);
        QTemporaryDir dir;
        // with_stub will hold the program; empty is a folder without it.
        const QString with_stub = dir.filePath("tools"), empty = dir.filePath("empty");
        QDir().mkpath(with_stub);
        QDir().mkpath(empty);
        // The stub is named MSINFO32.EXE, the file the folder rows expect to be found in the
        // registered folder.
        const QString stub = make_stub(with_stub + "/MSINFO32.EXE");
        FakeRegistry reg;
        // Strings are stored as REG_SZ in the local 8-bit encoding with a closing NUL.
        const auto sz = [](const QString& s) { return FakeRegistry::Value{platform::REG_SZ, s.toLocal8Bit() + '\0'}; };
        if (path_entry == "stub") reg.keys[msinfo]["PATH"] = sz(stub);
        if (path_entry == "none") reg.keys[msinfo]["PATH"] = sz(dir.filePath("gone/MSINFO32.EXE"));
        if (folder_entry.startsWith("with stub"))
            reg.keys[location]["MSINFO"] = sz(with_stub + (folder_entry.endsWith("/") ? "/" : ""));
        if (folder_entry == "empty folder") reg.keys[location]["MSINFO"] = sz(empty);

        frmSolar& f = test_support::start_main_window();
        frmAbout& a = open_about(f);
        QTest::mouseClick(&a.cmd_SysInfo, Qt::LeftButton);
        // The keys opened must match in number and order, and every one must be closed again.
        QCOMPARE(reg.opened, keys_opened);
        QCOMPARE(reg.open_handles, 0);
        if (started) {
            QTRY_VERIFY(QFile::exists(stub + ".ran"));
            QVERIFY(program->messages.messages.empty());
        } else {
            QCOMPARE(program->messages.prompts(), std::vector<QString>{system_info_unavailable});
            // A refused start leaves no ".ran" file.
            QVERIFY(!QFile::exists(stub + ".ran"));
        }
    }

    void get_key_value_reads_a_value_data()
    {
        QTest::addColumn<std::uint32_t>("type");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");
        // The closing NUL is dropped from the text.
        QTest::newRow("string with its NUL") << platform::REG_SZ << QByteArray("C:\\Info\0", 8) << true << "C:\\Info";
        QTest::newRow("string without one") << platform::REG_SZ << QByteArray("C:\\Info") << true << "C:\\Info";
        // Only one trailing NUL is dropped, so "ab\0\0" reads as "ab" followed by one NUL.
        QTest::newRow("string of two NULs") << platform::REG_SZ << QByteArray("ab\0\0", 4) << true
                                            << QString::fromLatin1("ab\0", 3);
        // Little-endian bytes 01 02 00 00 are 0x0201, which is 513, returned as decimal text.
        QTest::newRow("32-bit number") << platform::REG_DWORD << QByteArray("\x01\x02\x00\x00", 4) << true << "513";
        // Type 3 is neither a string nor a number here: the call reports found but leaves the text
        // as it was.
        QTest::newRow("other type keeps the text") << std::uint32_t(3) << QByteArray("\x01", 1) << true << "before";
        // A missing value returns false and clears the text.
        QTest::newRow("missing value") << platform::REG_SZ << QByteArray() << false << "";
    }
    void get_key_value_reads_a_value()
    {
        QFETCH(std::uint32_t, type);
        QFETCH(QByteArray, stored);
        QFETCH(bool, found);
        QFETCH(QString, value);
        FakeRegistry reg;
        // Creates the key even without a value, so the missing-value row covers a key that opens
        // but lacks PATH.
        reg.keys[msinfo];
        if (found) reg.keys[msinfo]["PATH"] = {type, stored};
        QString text = QStringLiteral("before");
        QCOMPARE(frmAbout::GetKeyValue(platform::HKEY_LOCAL_MACHINE, msinfo, QStringLiteral("PATH"), text), found);
        QCOMPARE(text, value);
        // The key is closed whether or not the value was found.
        QCOMPARE(reg.open_handles, 0);

        text = QStringLiteral("before");
        // A key that is not stored at all fails at opening, and the text is still cleared.
        QVERIFY(!frmAbout::GetKeyValue(platform::HKEY_LOCAL_MACHINE, location, QStringLiteral("MSINFO"), text));
        QCOMPARE(text, QString());
    }
};

QTEST_MAIN(TestFrmAbout)
#include "test_frm_about.moc"
