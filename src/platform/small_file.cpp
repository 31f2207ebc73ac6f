/*
 * Reads and writes small files through POSIX calls so that neither acts on an unexpected kind of
 * file. read_small_file opens without blocking, checks with fstat that the opened descriptor is a
 * regular file, and reads at most one byte past the limit. write_small_file checks the name with
 * lstat, writes a temporary sibling made by mkostemp, syncs it and renames it over the name. Both
 * turn errno into text through system_error, and both report a link with the shared a_link
 * wording.
 */
#include "platform/small_file.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString system_error(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

const QString a_link = QStringLiteral("it is a link to another file");

bool write_whole(int fd, const QByteArray& bytes)
{
    // A short write goes on from where it stopped; EINTR retries without moving on.
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += n;
    }
    return true;
}

// The mode a new file gets from the user's file creation mask.
mode_t new_file_mode()
{
    // The mask can only be read by setting it, so it is set to 0 and put back at once; a mask of
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

SmallFileRead read_small_file(const QString& path, qint64 limit, Links links)
{
    SmallFileRead r;
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking: opening a pipe with no writer must not wait for one.
    const int no_link = links == Links::refuse ? O_NOFOLLOW : 0;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | no_link);
    if (fd < 0) {
        // With O_NOFOLLOW a link in the last place of the path fails with ELOOP, reported as
        // not_regular with the link wording rather than as unreadable.
        if (errno == ELOOP && no_link) {
            r.status = SmallFileRead::not_regular;
            r.error = a_link;
            return r;
        }
        r.status = errno == ENOENT ? SmallFileRead::missing : SmallFileRead::unreadable;
        r.error = system_error(errno);
        return r;
    }
    struct stat st {};
    // fstat on the descriptor checks the very file that will be read, whatever has the name
    // meanwhile; a pipe, device or folder ends here with no error text.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = SmallFileRead::not_regular;
        return r;
    }
    r.status = SmallFileRead::ok;
    // One byte past the limit tells a file that is too large, even one that grows meanwhile.
    r.bytes.resize(limit + 1);
    qint64 got = 0;
    // With limit 4 the buffer holds 5 bytes: a 5-byte file reaches got 5 > 4 and becomes
    // too_large, while a 4-byte file reads 4 and then gets 0 from read.
    while (got <= limit) {
        const ssize_t n = ::read(fd, r.bytes.data() + got, static_cast<size_t>(limit + 1 - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.status = SmallFileRead::unreadable;
            r.error = system_error(errno);
            break;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (r.status == SmallFileRead::ok && got > limit) r.status = SmallFileRead::too_large;
    // Every status but ok returns no bytes, so too_large and unreadable come back empty.
    r.bytes.resize(r.status == SmallFileRead::ok ? got : 0);
    return r;
}

bool write_small_file(const QString& path, const QByteArray& bytes, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QByteArray native = QFile::encodeName(path);
    struct stat old {};
    // lstat sees a link itself instead of what it names.
    const bool exists = ::lstat(native.constData(), &old) == 0;
    // Only ENOENT means a new file; any other failure, such as no permission on the folder, stops
    // the write.
    if (!exists && errno != ENOENT) return fail(system_error(errno));
    if (exists && S_ISLNK(old.st_mode)) return fail(a_link);
    if (exists && !S_ISREG(old.st_mode)) return fail(QStringLiteral("it is not a regular file"));

    // Written beside the file, then renamed over it: the rename replaces
    // whatever has the name by then, a link included, and follows nothing.
    QByteArray temporary = native + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return fail(system_error(errno));
    // mkostemp creates the file as 0600, so it is given the old file's permission bits (07777
    // drops the type bits) or the umask mode; fsync puts the data on disk before the rename makes
    // the name point at it.
    const bool written = ::fchmod(fd, exists ? old.st_mode & 07777 : new_file_mode()) == 0 &&
                         write_whole(fd, bytes) && ::fsync(fd) == 0;
    // errno is taken before close, which may change it.
    int why = written ? 0 : errno;
    if (::close(fd) != 0 && why == 0) why = errno;
    if (why == 0 && ::rename(temporary.constData(), native.constData()) != 0) why = errno;
    if (why == 0) return true;
    ::unlink(temporary.constData());
    return fail(system_error(why));
}

}  // namespace platform
