#pragma once
// Whole-file reads and writes for tests that look at what the program saved.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

namespace test_support {

// The file's bytes, or a marker no saved file holds.
inline QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline void write_all(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace test_support
