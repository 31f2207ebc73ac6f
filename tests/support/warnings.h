#pragma once
// A Qt warning fails the test it comes in, unless the test declares it with
// QTest::ignoreMessage (a test of a failure expects the warning that failure
// gives). Qt forgets the watch at the end of each test function and again
// before cleanup(): every test class calls fail_on_unexpected_warnings()
// first in its init() and in its cleanup(), or makes a Program there, which
// calls it as it starts and as it ends.

#include <QRegularExpression>
#include <QtTest>

namespace test_support {

// How the platform plugins' notices of what they cannot do begin (offscreen:
// raise(), grabbing the keyboard, propagateSizeHints()): not the program's doing.
inline const QString platform_notice = QStringLiteral("This plugin does not support ");

inline bool is_platform_notice(const QString& message) { return message.startsWith(platform_notice); }

inline void fail_on_unexpected_warnings()
{
    static const QRegularExpression unexpected(QStringLiteral("^(?!%1)").arg(QRegularExpression::escape(platform_notice)));
    QTest::failOnWarning(unexpected);
}

}  // namespace test_support
