#pragma once
// Small files the program keeps beside itself (Timezone.ini), read and
// written so that a strange file cannot hang, flood or redirect the program:
// a read never blocks and takes a bounded number of bytes from a regular
// file only; a write replaces a regular file or creates a new one, nothing
// else (a device, a pipe, a folder, a symbolic link of any kind).

#include <QByteArray>
#include <QString>

namespace platform {

struct SmallFileRead {
    enum Status { ok, missing, not_regular, too_large, unreadable };
    Status status = missing;
    QByteArray bytes;
    // What the system said, for a message (unreadable), or what the file is
    // when it is no regular file and that is worth saying (a link).
    QString error;
};

// Whether a symbolic link in the file's place is followed to what it names.
enum class Links { follow, refuse };

// A refused link reads as not_regular.
SmallFileRead read_small_file(const QString& path, qint64 limit, Links links = Links::follow);

// Replaces the file as a whole (a crash or a full disk leaves the old one) or
// creates it; false with a reason in `error` otherwise. Never writes through a
// link, not even one put in the file's place while the new file is written.
bool write_small_file(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace platform
