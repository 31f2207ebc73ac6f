#include "platform/help.h"

#include "platform/small_file.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextFrame>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

namespace {

constexpr int contents_topic = 1000;

HelpRequest last;

// Leaves a screen's worth of room below the last topic, so that every
// topic's heading can be scrolled to the top of the view. Shows the help
// file as it was read when help was asked for, and reads what the file
// refers to (a picture, a style sheet) as boundedly as the file itself.
class HelpBrowser final : public QTextBrowser {
public:
    // A file changed since it was shown is shown anew.
    void take_file(const QUrl& url, const QByteArray& bytes)
    {
        if (url == file_url && bytes == file_bytes) return;
        file_url = url;
        file_bytes = bytes;
        setSource({});
    }
    // Forgets the file: asking for it again loads it afresh.
    void show_message(const QString& html)
    {
        take_file({}, {});
        clearHistory();
        setHtml(html);
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.adjusted(QUrl::RemoveFragment) == file_url) return file_bytes;
        if (!name.isLocalFile()) return {};
        const SmallFileRead read = read_small_file(name.toLocalFile(), most_help_bytes);
        if (read.status != SmallFileRead::ok) return {};
        return type == QTextDocument::ImageResource ? QVariant(read.bytes) : QVariant(QString::fromUtf8(read.bytes));
    }

    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        const bool new_document =
            source().isEmpty() || name.adjusted(QUrl::RemoveFragment) != source().adjusted(QUrl::RemoveFragment);
        QTextBrowser::doSetSource(name, type);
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
    QUrl file_url;
    QByteArray file_bytes;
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
        if (const QString trouble = trouble_with(file, read); !trouble.isEmpty()) {
            help_file.clear();
            browser->show_message(trouble);
            return;
        }
        help_file = file;
        browser->take_file(QUrl::fromLocalFile(file), read.bytes);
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
    const QSize size = v->frameGeometry().size();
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
