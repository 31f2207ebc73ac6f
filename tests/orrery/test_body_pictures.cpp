// Loading the body pictures from the program's folder, and the picture clip
// that cuts the moon-phase cells.

#include "forms/app.h"
#include "main_window/frm_solar.h"
#include "platform/picture_clip.h"
#include "support/main_window.h"
#include "support/warnings.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>
#include <functional>
#include <unistd.h>

using test_support::body_picture_files;
using test_support::Program;
using test_support::start_main_window;

namespace {

// Records each message with what the main window showed while it was up.
class WatchedMessages final : public platform::MessageBoxes {
public:
    // Installs itself as the program's message-box handler for as long as it lives, so every
    // message shown while it exists is captured here instead of being displayed.
    explicit WatchedMessages(std::function<QString()> watch) : watch_(std::move(watch))
    {
        platform::set_message_boxes(this);
    }
    // Clears the handler again, so messages after the test object is gone no longer reach a
    // destroyed object.
    ~WatchedMessages() override { platform::set_message_boxes(nullptr); }
    // Stores the message together with a snapshot of the window state taken at that moment, then
    // answers OK at once so loading carries on without waiting for a user.
    int show(const platform::Message& m) override
    {
        messages.push_back(m);
        seen.push_back(watch_());
        return platform::vbOK;
    }
    // Kept in step with seen: entry i of seen is what watch_ returned while messages[i] was being
    // shown.
    std::vector<platform::Message> messages;
    QStringList seen;

private:
    std::function<QString()> watch_;
};

}  // namespace

class TestBodyPictures : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // Joined with '/' so the result matches the path text in the "File not found" prompts.
    QString path_of(const QString& name) const { return program->folder.path() + QLatin1Char('/') + name; }

    // Must follow the order of body_picture_files: the checks pair control i with file i, both for
    // the prompts and for the loaded pictures.
    std::vector<forms::Image*> pictures_in_loading_order(frmSolar& f)
    {
        return {&f.img_Sun,     &f.Img_mercury, &f.Img_venus,   &f.img_earth, &f.img_mars, &f.img_jupiter,
                &f.img_saturn,  &f.img_uranus,  &f.img_neptune, &f.img_pluto, &f.img_luna};
    }

private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void all_missing_each_reported_once_while_the_notice_shows()
    {
        frmSolar& f = start_main_window();
        // Each message records the loading label's visibility and the mouse pointer, so the test
        // can check that the notice and the hourglass were up while each error was reported.
        WatchedMessages boxes([&f] {
            return QStringLiteral("%1 %2").arg(f.lbl_loading_images.Visible()).arg(forms::Screen::MousePointer());
        });
        f.mnu_images.action()->trigger();
        // The fresh folder holds none of the 11 pictures, so there is one message per picture.
        QCOMPARE(boxes.messages.size(), std::size_t(11));
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(boxes.messages[i].prompt, QStringLiteral("File not found: ") + path_of(body_picture_files[i]));
            QCOMPARE(boxes.messages[i].title, QStringLiteral("Error Loading File"));
            QCOMPARE(boxes.seen[i], QStringLiteral("1 %1").arg(forms::vbHourglass));
        }
        QVERIFY(f.images_loaded);
        QVERIFY(!f.lbl_loading_images.Visible());
        QCOMPARE(forms::Screen::MousePointer(), forms::vbDefault);
        for (forms::Image* p : pictures_in_loading_order(f)) QVERIFY(p->Picture().isNull());
        // The view is laid out all the same; no second loading.
        QCOMPARE(f.img_saturn.Width(), f.img_jupiter.Width() / 225 * 206.25f * 1.77f);
        // Both further triggers add nothing, since images_loaded is already set.
        f.mnu_images.action()->trigger();
        f.mnu_images.action()->trigger();
        QCOMPARE(boxes.messages.size(), std::size_t(11));
    }

    void one_missing_one_damaged_one_unopenable_the_others_load()
    {
        test_support::install_body_pictures(*program);
        QVERIFY(QFile::remove(path_of(QStringLiteral("venus.gif"))));
        QFile damaged(path_of(QStringLiteral("mars.gif")));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("GIF89a but nothing a picture needs");
        damaged.close();
        // A folder in a picture's place cannot be opened as a file, not even by root.
        QVERIFY(QFile::remove(path_of(QStringLiteral("jupiter.gif"))));
        QVERIFY(QDir(program->folder.path()).mkdir(QStringLiteral("jupiter.gif")));
        // One message per failure, in loading order: the missing Venus, the damaged Mars with
        // error 481, and the Jupiter folder with error 75.
        std::vector<QString> expected{QStringLiteral("File not found: ") + path_of(QStringLiteral("venus.gif")),
                                      QStringLiteral("Error number 481 has occurred."),
                                      QStringLiteral("Error number 75 has occurred.")};
        // A file without read permission, where permissions bind.
        if (geteuid() != 0) {
            // Clearing every permission only blocks reading for a non-root user, which is why this
            // case is added only outside root.
            QVERIFY(QFile::setPermissions(path_of(QStringLiteral("pluto.gif")), {}));
            expected.push_back(QStringLiteral("Error number 75 has occurred."));
        }
        frmSolar& f = start_main_window();
        f.mnu_images.action()->trigger();
        QCOMPARE(program->messages.prompts(), expected);
        QCOMPARE(program->messages.messages[1].title, QStringLiteral("Orvantis"));
        // A control is left empty exactly when its file failed; Pluto counts only when its
        // permissions were removed.
        for (forms::Image* p : pictures_in_loading_order(f))
            QCOMPARE(p->Picture().isNull(), p == &f.Img_venus || p == &f.img_mars || p == &f.img_jupiter ||
                                                (p == &f.img_pluto && expected.size() == 4));
    }

    void pictures_fill_their_controls_at_any_size()
    {
        test_support::install_body_pictures(*program);
        frmSolar& f = start_main_window();
        f.mnu_images.action()->trigger();
        QVERIFY(program->messages.messages.empty());
        // Each control holds the picture of its own file.
        const std::vector<forms::Image*> controls = pictures_in_loading_order(f);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const QString file = body_picture_files[static_cast<int>(i)];
            QVERIFY2(controls[i]->Picture() == QImage(path_of(file)), qPrintable(file));
        }
        // The layout is checked at two minimum diameters, so the picture is drawn at two different
        // box sizes.
        for (const char* min_dia : {"2", "40"}) {
            f.txt_min_dia.setText(QLatin1String(min_dia));
            f.initialize_images();
            const forms::Image& jupiter = f.img_jupiter;
            const QRect box = forms::to_px_rect(jupiter.Left(), jupiter.Top(), jupiter.Width(), jupiter.Height())
                                  .toAlignedRect();
            // The canvas is filled with a colour the picture is not expected to use, so any pixel
            // left untouched compares exactly equal to background.
            QImage drawn(f.client().size(), QImage::Format_RGB32);
            const QRgb background = qRgb(255, 0, 255);
            drawn.fill(background);
            QPainter painter(&drawn);
            jupiter.paint(painter);
            painter.end();
            // Clear corners; the body reaches across the box at its middle, and nothing is drawn outside it.
            const QPoint mid = box.center();
            for (const QPoint& corner : {box.topLeft() + QPoint(1, 1), box.bottomRight() - QPoint(1, 1)})
                QCOMPARE(drawn.pixel(corner), background);
            // The inset is 15% of the box width and never less than 1 pixel; for example, a
            // 40-pixel box gives an inset of 6.
            const int inset = qMax(1, box.width() * 15 / 100);
            for (const QPoint& edge : {QPoint(box.left() + inset, mid.y()), QPoint(box.right() - inset, mid.y())})
                QVERIFY(drawn.pixel(edge) != background);
            for (const QPoint& outside : {box.topLeft() - QPoint(2, 0), box.bottomRight() + QPoint(2, 0)})
                QCOMPARE(drawn.pixel(outside), background);
            QVERIFY(qGray(drawn.pixel(mid)) > 60);
        }
    }

    void clip_cuts_cells_row_by_row()
    {
        // 60 x 20 pixels split into 2 rows of 3 cells, each 20 x 10; cell n gets a red value of
        // n*40, so cell 4 starts at (20,10) with red 160.
        QImage grid(60, 20, QImage::Format_RGB32);
        for (int n = 0; n < 6; ++n) {
            QPainter p(&grid);
            p.fillRect((n % 3) * 20, (n / 3) * 10, 20, 10, QColor(n * 40, 0, 0));
        }
        // Built with 2 rows and 3 columns; cells are numbered across a row first, so 0 to 2 lie on
        // the top row.
        const platform::PictureClip clip(grid, 2, 3);
        for (int n = 0; n < 6; ++n) {
            const QImage cell = clip.GraphicCell(n);
            QCOMPARE(cell.size(), QSize(20, 10));
            QCOMPARE(qRed(cell.pixel(10, 5)), n * 40);
        }
        // Indices past the last cell or below zero give a null image, not a clipped or wrapped
        // cell.
        QVERIFY(clip.GraphicCell(6).isNull());
        QVERIFY(clip.GraphicCell(-1).isNull());
    }
};

QTEST_MAIN(TestBodyPictures)
#include "test_body_pictures.moc"
