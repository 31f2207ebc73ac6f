#pragma once
// What the benchmarks share: a clock and the process's memory figures.

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QString>
#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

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

// Notes the first paint after it is installed.
class FirstPaint final : public QObject {
public:
    bool seen = false;
    Clock::time_point at;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen) {
            seen = true;
            at = Clock::now();
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace bench
