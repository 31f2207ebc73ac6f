#pragma once
// What the benchmarks share: the program's set-up, a clock and the process's
// memory figures.

#include "forms/app.h"
#include "shared/general.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

namespace bench {

using Clock = std::chrono::steady_clock;

// What the program does after creating its application object (the pictures
// and the help file are found beside the benchmark, where the build puts them).
inline void set_up_program()
{
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setQuitOnLastWindowClosed(false);
    forms::install_design_font();
    forms::install_help_key();
    GENERAL::app_path = QCoreApplication::applicationDirPath();
    forms::App().Path = GENERAL::app_path;
}

inline double ms_between(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// A line of /proc/self/status, such as "VmHWM" (peak resident memory) or "VmRSS".
inline QString memory(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& l : status.readAll().split('\n'))
        if (l.startsWith(key)) return QString::fromLatin1(l.mid(key.size()).simplified());
    return QStringLiteral("?");
}

inline QString peak_memory() { return memory("VmHWM"); }

// Notes the first paint after it is installed (of the objects `of` accepts, when given).
class FirstPaint final : public QObject {
public:
    bool seen = false;
    Clock::time_point at;
    std::function<bool(QObject*)> of;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen && (!of || of(o))) {
            seen = true;
            at = Clock::now();
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace bench
