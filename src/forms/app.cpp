/*
 * Program-wide services of the forms kit over Qt: an event pump that first runs an optional
 * observer, one shared app record, the screen size in twips, and an hourglass kept as a Qt
 * override cursor. It also provides a reader for a text's leading number, the default font, and an
 * application-wide F1 filter. F1 finds a help topic by walking up from the focused widget and
 * opens the help file. All shared state lives in function-local statics and one namespace
 * variable.
 */
#include "forms/app.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/items.h"
#include "forms/twips.h"
#include "platform/help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace forms {

namespace {
std::function<void()>& do_events_observer()
{
    static std::function<void()> observer;
    return observer;
}
}  // namespace

void set_do_events_observer(std::function<void()> observer) { do_events_observer() = std::move(observer); }

void DoEvents()
{
    if (do_events_observer()) {
        // A copy: the observer may replace itself.
        const auto observer = do_events_observer();
        observer();
    }
    // Events run after the observer, so anything it changes is handled in the same pass.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

AppInfo& App()
{
    static AppInfo info;
    return info;
}

namespace Screen {

float Width()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<float>(to_twips(s->geometry().width())) : 0.0f;
}

float Height()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<float>(to_twips(s->geometry().height())) : 0.0f;
}

namespace {
int pointer = vbDefault;
}

int MousePointer() { return pointer; }

void setMousePointer(int p)
{
    // Qt stacks override cursors, so one is pushed only on entering the hourglass and popped only
    // on leaving it; setting the same pointer twice changes nothing.
    if (p == pointer) return;
    if (pointer == vbHourglass) QApplication::restoreOverrideCursor();
    pointer = p;
    if (p == vbHourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
}

}  // namespace Screen

// For example, "  -3.5e2x" reads as -350, "1e" and "1e+" as 1, "2D3" as 2000, ".5" as 0.5, and "-"
// or "abc" as 0; only ASCII digits count.
double Val(const QString& text)
{
    const QString s = text;
    int i = 0;
    const int n = static_cast<int>(s.size());
    while (i < n && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t'))) ++i;
    QString num;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) num += s[i++];
    bool digits = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        num += s[i++];
        digits = true;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        num += s[i++];
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            num += s[i++];
            digits = true;
        }
    }
    if (!digits) return 0.0;
    // An exponent belongs to the number only when digits follow it.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d') ||
                  s[i] == QLatin1Char('D'))) {
        int j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) exp += s[j++];
        bool exp_digits = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            exp += s[j++];
            exp_digits = true;
        }
        if (exp_digits) num += exp;
    }
    return num.toDouble();
}

void install_design_font() { QApplication::setFont(sans_serif(8)); }

namespace {

// The nearest widget, itself first, whose help property is nonzero names the topic; 0 when none
// does.
int help_topic_of(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        const int id = w->property(help_context_property).toInt();
        if (id != 0) return id;
    }
    return 0;
}

class HelpKeyFilter final : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
            return QObject::eventFilter(o, e);
        // The first widget to receive the key is the focused one.
        if (!o->isWidgetType()) return QObject::eventFilter(o, e);
        // The program's own forms stay exempt, so help still opens from a modal window of the
        // program.
        const auto* asker = static_cast<const QWidget*>(o);
        // A message box or a system dialog has no topic, and a viewer opened
        // behind it could not be used until it closes: F1 does nothing there.
        if (const QWidget* modal = QApplication::activeModalWidget();
            modal && !dynamic_cast<const Form*>(modal) && (modal == asker || modal->isAncestorOf(asker)))
            return QObject::eventFilter(o, e);
        // Until the main window names the help file (the start-up window), it is the one beside the program.
        const QString file = App().HelpFile.isEmpty() ? App().Path + QStringLiteral("/Orvantis.hlp") : App().HelpFile;
        platform::show_help(file, help_topic_of(asker), asker);
        return true;
    }
};

}  // namespace

void install_help_key()
{
    // The filter is made once and never deleted, so later calls change nothing.
    static HelpKeyFilter* filter = nullptr;
    if (filter) return;
    filter = new HelpKeyFilter;
    qApp->installEventFilter(filter);
}

void send_help_key(QWidget& window)
{
    // Without a focused control the window itself gets the key; both press and release are posted,
    // so this returns at once, and the filter acts on the press.
    QWidget* target = window.window()->focusWidget();
    if (!target) target = window.window();
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
}

}  // namespace forms
