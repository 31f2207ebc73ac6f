#include "platform/help.h"

#include "platform/help_page.h"
#include "platform/small_file.h"

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextFrame>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {

constexpr int contents_topic = 1000;

HelpRequest last;

// What one page may load besides itself: its pictures and style sheets read
// at most four help files' worth together and decode to at most 8 million
// pixels (32 MB; four full-screen pictures, about 0.3 s of decoding).
constexpr qint64 most_page_resource_bytes = 4 * most_help_bytes;
constexpr qint64 most_page_pixels = 8'000'000;

// A page's text as the browser would decode it: by the page's own charset, else UTF-8.
QString page_text(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

// Why a page cannot be shown, or nothing when it can.
QString trouble_with_page(const QString& file, const PageWork& work)
{
    if (can_show(work)) return {};
    return QStringLiteral("<p>The help file <b>%1</b> is too intricate to lay out in reasonable time and cannot be shown.</p>")
        .arg(file.toHtmlEscaped());
}

QByteArray data_url_payload(const QUrl& url)
{
    const QByteArray text = QByteArray::fromPercentEncoding(url.url(QUrl::FullyEncoded | QUrl::RemoveScheme).toLatin1());
    const qsizetype comma = text.indexOf(',');
    if (comma < 0) return {};
    const QByteArray payload = text.mid(comma + 1);
    return text.left(comma).trimmed().toLower().endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

// What the browser shows for a picture it could not load.
QPixmap missing_picture()
{
    QPixmap shown(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    if (shown.isNull()) {
        shown = QPixmap(16, 16);
        shown.fill(Qt::transparent);
    }
    return shown;
}

// Leaves a screen's worth of room below the last topic, so that every
// topic's heading can be scrolled to the top of the view. Shows the help
// file as it was read when help was asked for, and reads what a page refers
// to (a picture, a style sheet, another page) as boundedly as the file itself.
class HelpBrowser final : public QTextBrowser {
public:
    // The height of a line of the page's normal text.
    double line_height() const { return QFontMetricsF(font()).lineSpacing(); }

    // A file changed since it was shown is shown anew.
    void take_file(const QUrl& url, const QString& text, const PageWork& work)
    {
        if (url == file_url && text == file_text) return;
        file_url = url;
        file_text = text;
        file_work = work;
        setSource({});
    }
    // Forgets the file: asking for it again loads it afresh.
    void show_message(const QString& html)
    {
        take_file({}, {}, {});
        clearHistory();
        setHtml(html);
    }

protected:
    // Qt reads a resource itself, to its end whatever it is, when it gets
    // nothing from here, and loads a picture itself when what it gets is no
    // picture: every answer here is something, if only an empty one.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource) return page(name);
        const QByteArray bytes = resource_bytes(page_url.resolved(name));
        if (type == QTextDocument::ImageResource) return picture(bytes);
        if (type == QTextDocument::StyleSheetResource) return style_sheet(bytes);
        return bytes;
    }

    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        const bool new_document =
            source().isEmpty() || name.adjusted(QUrl::RemoveFragment) != source().adjusted(QUrl::RemoveFragment);
        if (new_document) {
            bytes_left = most_page_resource_bytes;
            pixels_left = most_page_pixels;
        }
        // Every page is HTML, checked before it is laid out; Markdown would pass unchecked.
        QTextBrowser::doSetSource(name, type == QTextDocument::UnknownResource ? QTextDocument::HtmlResource : type);
        if (!new_document) return;
        QTextFrameFormat root = document()->rootFrame()->frameFormat();
        root.setBottomMargin(viewport()->height());
        document()->rootFrame()->setFrameFormat(root);
        if (name.hasFragment()) scrollToAnchor(name.fragment());
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QTextBrowser::resizeEvent(e);
        QTextFrameFormat root = document()->rootFrame()->frameFormat();
        if (root.bottomMargin() < viewport()->height()) {
            root.setBottomMargin(viewport()->height());
            document()->rootFrame()->setFrameFormat(root);
        }
    }

private:
    // The help file as read, or another page it links to, read now; a page
    // that cannot be shown is the line saying why.
    QVariant page(const QUrl& name)
    {
        const QUrl url = name.adjusted(QUrl::RemoveFragment);
        page_url = url;
        if (url == file_url) {
            page_work = file_work;
            return file_text;
        }
        page_work = {};
        if (!url.isLocalFile()) return {};
        const QString path = url.toLocalFile();
        const SmallFileRead read = read_small_file(path, most_help_bytes);
        if (read.status != SmallFileRead::ok) return {};
        const QString text = page_text(read.bytes);
        const PageWork work = estimate_page_work(text, line_height());
        if (QString trouble = trouble_with_page(path, work); !trouble.isEmpty()) return trouble;
        page_work = work;
        return text;
    }

    // A data URL's bytes, or a regular file's of a help file's size at most,
    // while the page's allowance lasts; else none.
    QByteArray resource_bytes(const QUrl& url)
    {
        QByteArray bytes;
        if (url.scheme() == QLatin1String("data")) {
            bytes = data_url_payload(url);
        } else if (url.isLocalFile()) {
            SmallFileRead read = read_small_file(url.toLocalFile(), most_help_bytes);
            if (read.status == SmallFileRead::ok) bytes = std::move(read.bytes);
        }
        if (bytes.size() > bytes_left) return {};
        bytes_left -= bytes.size();
        return bytes;
    }

    // The picture, if its size fits the page's allowance and its height what
    // the page's estimate allowed for; else the mark of a missing one. The size
    // is read from the file's header before any pixel is.
    QPixmap picture(QByteArray bytes)
    {
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (size.isEmpty() || !fits(size)) return missing_picture();
        // A header that understates the picture does not take more than the allowance either.
        reader.setAllocationLimit(int(pixels_left * 4 / (1024 * 1024)) + 1);
        const QImage image = reader.read();
        const qint64 pixels = qint64(image.width()) * image.height();
        if (image.isNull() || !fits(image.size())) return missing_picture();
        pixels_left -= pixels;
        return QPixmap::fromImage(image);
    }

    // Within the pixels the page has left, and no taller than its estimate allowed for.
    bool fits(const QSize& size) const
    {
        return qint64(size.width()) * size.height() <= pixels_left && size.height() <= most_picture_height &&
               size.height() <= qint64(size.width()) * most_picture_aspect;
    }

    // The style sheet, if with it the page can still be laid out in reason; else none.
    QString style_sheet(const QByteArray& bytes)
    {
        const QString css = QString::fromUtf8(bytes);
        if (!add_style_sheet(page_work, css)) return QLatin1String("");
        return css;
    }

    QUrl file_url;
    QString file_text;
    PageWork file_work;
    // The page shown and what it has used of its allowances.
    QUrl page_url;
    PageWork page_work;
    qint64 bytes_left = most_page_resource_bytes;
    qint64 pixels_left = most_page_pixels;
};

// Why the help file cannot be shown, or nothing when it can.
QString trouble_with(const QString& file, const SmallFileRead& read)
{
    const QString name = QStringLiteral("<b>%1</b>").arg(file.toHtmlEscaped());
    QString text;
    switch (read.status) {
    case SmallFileRead::ok:
        if (!read.bytes.isEmpty()) return {};
        text = QStringLiteral("The help file %1 is empty.");
        break;
    case SmallFileRead::missing:
        text = QStringLiteral("The help file %1 could not be found.");
        break;
    case SmallFileRead::not_regular:
        text = QStringLiteral("The help file %1 is not a file and cannot be shown.");
        break;
    case SmallFileRead::too_large:
        text = QStringLiteral("The help file %1 is larger than %2 MB and cannot be shown.")
                   .arg(QStringLiteral("%1"), QString::number(most_help_bytes / (1024 * 1024)));
        break;
    case SmallFileRead::unreadable:
        text = QStringLiteral("The help file %1 could not be read (%2).")
                   .arg(QStringLiteral("%1"), read.error.toHtmlEscaped());
        break;
    }
    return QStringLiteral("<p>%1</p>").arg(text.arg(name));
}

class HelpViewer final : public QWidget {
public:
    HelpViewer()
    {
        setWindowTitle(QStringLiteral("Orvantis Help"));
        setObjectName(QStringLiteral("help_viewer"));
        auto* contents = tool(QStringLiteral("&Contents"), QStringLiteral("help_contents"));
        back = tool(QStringLiteral("&Back"), QStringLiteral("help_back"));
        forward = tool(QStringLiteral("&Forward"), QStringLiteral("help_forward"));
        auto* find_label = new QLabel(QStringLiteral("F&ind:"));
        find_box = new QLineEdit;
        find_box->setObjectName(QStringLiteral("help_find"));
        find_box->setClearButtonEnabled(true);
        find_label->setBuddy(find_box);
        find_status = new QLabel;
        find_status->setObjectName(QStringLiteral("help_find_status"));

        auto* bar = new QHBoxLayout;
        bar->addWidget(contents);
        bar->addWidget(back);
        bar->addWidget(forward);
        bar->addSpacing(12);
        bar->addWidget(find_label);
        bar->addWidget(find_box, 1);
        bar->addWidget(find_status);

        browser = new HelpBrowser;
        browser->setObjectName(QStringLiteral("help_page"));
        // Pages are read, not fitted into designed controls: the system's reading font, not the windows' narrow one.
        QFont reading = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        if (reading.pointSizeF() < 10) reading.setPointSizeF(10);
        browser->setFont(reading);
        browser->setOpenExternalLinks(false);
        browser->setOpenLinks(true);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addLayout(bar);
        layout->addWidget(browser, 1);
        resize(600, 520);

        back->setEnabled(false);
        forward->setEnabled(false);
        connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
        connect(back, &QToolButton::clicked, browser, &QTextBrowser::backward);
        connect(forward, &QToolButton::clicked, browser, &QTextBrowser::forward);
        connect(contents, &QToolButton::clicked, this, [this] { go_to(contents_topic); });
        connect(find_box, &QLineEdit::returnPressed, this, [this] { find_next(); });
        connect(find_box, &QLineEdit::textChanged, find_status, &QLabel::clear);
        // Links to the outside world are not followed: the help needs no network.
        connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (!url.isLocalFile() && !url.isRelative()) find_status->setText(QStringLiteral("Link not opened"));
        });

        auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(close_key, &QShortcut::activated, this, &QWidget::close);
        auto* close_w = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
        connect(close_w, &QShortcut::activated, this, &QWidget::close);
        auto* find_key = new QShortcut(QKeySequence::Find, this);
        connect(find_key, &QShortcut::activated, this, [this] {
            find_box->setFocus(Qt::ShortcutFocusReason);
            find_box->selectAll();
        });
        auto* find_again = new QShortcut(QKeySequence::FindNext, this);
        connect(find_again, &QShortcut::activated, this, [this] { find_next(); });
    }

    // Read at every request, never blocking on what is not a file and never
    // more than a help file can hold.
    void open(const QString& file, int topic)
    {
        const SmallFileRead read = read_small_file(file, most_help_bytes);
        QString trouble = trouble_with(file, read);
        QString text;
        PageWork work;
        if (trouble.isEmpty()) {
            text = page_text(read.bytes);
            work = estimate_page_work(text, browser->line_height());
            trouble = trouble_with_page(file, work);
        }
        if (!trouble.isEmpty()) {
            help_file.clear();
            browser->show_message(trouble);
            return;
        }
        help_file = file;
        browser->take_file(QUrl::fromLocalFile(file), text, work);
        go_to(topic > 0 ? topic : contents_topic);
    }

    void go_to(int topic)
    {
        if (help_file.isEmpty()) return;
        QUrl url = QUrl::fromLocalFile(help_file);
        url.setFragment(QString::number(topic));
        if (browser->source() == url) browser->scrollToAnchor(url.fragment());
        else browser->setSource(url, QTextDocument::HtmlResource);
    }

    QTextBrowser* page() const { return browser; }

private:
    QToolButton* tool(const QString& text, const QString& name)
    {
        auto* b = new QToolButton;
        b->setText(text);
        b->setObjectName(name);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    }

    void find_next()
    {
        const QString text = find_box->text();
        if (text.isEmpty()) return;
        if (browser->find(text)) {
            find_status->clear();
            return;
        }
        // Wrap round to the top once before giving up.
        QTextCursor start = browser->textCursor();
        start.movePosition(QTextCursor::Start);
        browser->setTextCursor(start);
        find_status->setText(browser->find(text) ? QString() : QStringLiteral("Not found"));
    }

    HelpBrowser* browser = nullptr;
    QToolButton* back = nullptr;
    QToolButton* forward = nullptr;
    QLineEdit* find_box = nullptr;
    QLabel* find_status = nullptr;
    QString help_file;
};

QPointer<HelpViewer> viewer;

// Beside the window that asked: to its right when the screen has room, else
// to its left, else over its right edge.
void place_beside(QWidget* v, const QWidget* asker)
{
    if (!asker) {
        // Nobody asked from a window: the middle of the screen.
        if (const QScreen* screen = QApplication::primaryScreen())
            v->move(screen->availableGeometry().center() - QPoint(v->width() / 2, v->height() / 2));
        return;
    }
    const QRect a = asker->frameGeometry();
    const QScreen* screen = asker->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(a.topLeft(), QSize(4000, 4000));
    QSize size = v->frameGeometry().size();
    // Until the viewer is framed, its frame is taken to be the asker's.
    if (size == v->size()) size += a.size() - asker->size();
    int x = a.right() + 1;
    if (x + size.width() > room.right() + 1) x = a.left() - size.width();
    if (x < room.left()) x = std::max(room.left(), room.right() + 1 - size.width());
    int y = std::clamp(a.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    v->move(x, y);
}

}  // namespace

const HelpRequest& last_help_request() { return last; }

QWidget* help_viewer() { return viewer.data(); }

void show_help(const QString& help_file, int topic, const QWidget* asker)
{
    last = {help_file, topic};
    // Without a window manager no window may be active: the one that asked tells where it is.
    asker = asker ? asker->window() : QApplication::activeWindow();
    // An open menu asks for the window it belongs to.
    if (asker && asker->windowType() == Qt::Popup && asker->parentWidget()) asker = asker->parentWidget()->window();
    const bool first = !viewer;
    if (first) {
        viewer = new HelpViewer;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (asker == viewer) asker = nullptr;
    if (first) place_beside(viewer, asker);
    viewer->show();
    viewer->open(help_file, topic);
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace platform
