/*
 * Opens addresses with the desktop's handler and starts programs detached; addresses of the help
 * scheme go to the program's help file instead.
 */
#include "platform/shell.h"

#include "forms/app.h"
#include "platform/help.h"

#include <QDesktopServices>
#include <QObject>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {

class HelpAddresses final : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl&)
    {
        // Every help address opens the same help file, whatever the address says.
        show_help(forms::App().Path + QStringLiteral("/Orvantis.hlp"), 0);
    }
};

void handle_help_addresses()
{
    // Registered once; the handler object lives for the rest of the program.
    static HelpAddresses* handler = nullptr;
    if (handler) return;
    handler = new HelpAddresses;
    QDesktopServices::setUrlHandler(QString::fromLatin1(help_scheme), handler, "open");
}

}  // namespace

void shell_open(const QString& address)
{
    handle_help_addresses();
    QDesktopServices::openUrl(QUrl(address));
}

bool start_program(const QString& path) { return !path.isEmpty() && QProcess::startDetached(path, {}); }

}  // namespace platform

#include "shell.moc"
