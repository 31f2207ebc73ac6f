#include "platform/small_file.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

SmallFileRead read_small_file(const QString& path, qint64 limit)
{
    SmallFileRead r;
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking: opening a pipe with no writer must not wait for one.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.status = errno == ENOENT ? SmallFileRead::missing : SmallFileRead::unreadable;
        r.error = QString::fromLocal8Bit(std::strerror(errno));
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = SmallFileRead::not_regular;
        return r;
    }
    r.status = SmallFileRead::ok;
    // One byte past the limit tells a file that is too large, even one that grows meanwhile.
    r.bytes.resize(limit + 1);
    qint64 got = 0;
    while (got <= limit) {
        const ssize_t n = ::read(fd, r.bytes.data() + got, static_cast<size_t>(limit + 1 - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.status = SmallFileRead::unreadable;
            r.error = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (r.status == SmallFileRead::ok && got > limit) r.status = SmallFileRead::too_large;
    r.bytes.resize(r.status == SmallFileRead::ok ? got : 0);
    return r;
}

bool write_small_file(const QString& path, const QByteArray& bytes, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(native.constData(), &link) == 0) {
        struct stat target {};
        if (::stat(native.constData(), &target) != 0 || !S_ISREG(target.st_mode)) {
            if (error) *error = QStringLiteral("it is not a regular file");
            return false;
        }
    } else if (errno != ENOENT) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
}

}  // namespace platform
