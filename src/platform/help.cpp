#include "platform/help.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

namespace {

HelpRequest last;

class HelpViewer final : public QTextBrowser {
public:
    HelpViewer()
    {
        setWindowTitle(QStringLiteral("Orvantis Help"));
        setOpenExternalLinks(false);
        resize(560, 480);
    }
};

}  // namespace

const HelpRequest& last_help_request() { return last; }

void show_help(const QString& help_file, int topic)
{
    last = {help_file, topic};
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!QFileInfo::exists(help_file)) {
        viewer->setHtml(QStringLiteral("<p>The help file <b>%1</b> could not be found.</p>")
                            .arg(help_file.toHtmlEscaped()));
    } else {
        viewer->setSource(QUrl::fromLocalFile(help_file), QTextDocument::HtmlResource);
        if (topic > 0) viewer->scrollToAnchor(QString::number(topic));
    }
    viewer->show();
    viewer->raise();
}

}  // namespace platform
