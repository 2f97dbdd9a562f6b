#include "output/file_save.h"

#include "core/system_error_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>

using namespace Qt::StringLiterals;

namespace termiva::output {
namespace {

QString quoted(const QString& path)
{
    return u"„"_s + path + u"“"_s;
}

QString cause(int errorNumber)
{
    return QString::fromStdString(systemErrorText(errorNumber));
}

QString cannotCreate(const QString& path, int errorNumber)
{
    // A folder that is there but makes no files (/proc) says ENOENT too.
    if (errorNumber == ENOENT && QFileInfo(path).absoluteDir().exists())
        return u"soubor %1 nelze vytvořit: v této složce nelze vytvářet soubory"_s.arg(quoted(path));
    return u"soubor %1 nelze vytvořit: %2"_s.arg(quoted(path), cause(errorNumber));
}

QString cannotWrite(const QString& path, int errorNumber)
{
    return u"soubor %1 nelze zapsat: %2"_s.arg(quoted(path), cause(errorNumber));
}

// While it lives, a request to end the program (a terminal's Ctrl+C, kill,
// a closed session) waits: the new file is linked beside the target and
// then renamed over it, and an end between the two would leave a complete
// side file behind. The request is made again, as it came, once the
// rename is done. A signal the program ignores stays ignored. For the
// thread that saves; the program saves from one thread only.
class TerminationDeferred {
public:
    TerminationDeferred()
    {
        s_pending = 0;
        for (std::size_t i = 0; i < deferred.size(); ++i) {
            struct sigaction wait = {};
            wait.sa_handler = note;
            sigfillset(&wait.sa_mask);
            m_kept[i] = sigaction(deferred[i], nullptr, &m_old[i]) == 0 && m_old[i].sa_handler != SIG_IGN &&
                        sigaction(deferred[i], &wait, nullptr) == 0;
        }
    }
    ~TerminationDeferred()
    {
        for (std::size_t i = 0; i < deferred.size(); ++i)
            if (m_kept[i])
                sigaction(deferred[i], &m_old[i], nullptr);
        if (s_pending != 0)
            raise(s_pending);
    }
    TerminationDeferred(const TerminationDeferred&) = delete;
    TerminationDeferred& operator=(const TerminationDeferred&) = delete;

private:
    static void note(int signal) { s_pending = signal; }

    static constexpr std::array deferred{SIGHUP, SIGINT, SIGQUIT, SIGTERM};
    static inline volatile std::sig_atomic_t s_pending = 0;
    std::array<struct sigaction, deferred.size()> m_old{};
    std::array<bool, deferred.size()> m_kept{};
};

// While it lives, a pipe whose reader has gone fails the write with EPIPE
// instead of ending the program: the user is told, and nothing is lost.
class BrokenPipeReported {
public:
    BrokenPipeReported()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        m_kept = sigaction(SIGPIPE, &ignore, &m_old) == 0;
    }
    ~BrokenPipeReported()
    {
        if (m_kept)
            sigaction(SIGPIPE, &m_old, nullptr);
    }
    BrokenPipeReported(const BrokenPipeReported&) = delete;
    BrokenPipeReported& operator=(const BrokenPipeReported&) = delete;

private:
    struct sigaction m_old = {};
    bool m_kept = false;
};

// How long a pipe or a device may take no byte before the save is given
// up: a reader that has stopped would otherwise hold the program forever.
constexpr int patienceMs = 5000;

// A character device or a named pipe, written into as the shell would.
// The pipe is opened without waiting for a reader, and written without
// waiting longer than `patienceMs` for the reader to take the next part.
std::optional<QString> writeIntoSpecialFile(const QString& path, const QByteArray& bytes,
                                            const std::function<std::optional<QString>()>& beforeReplace,
                                            bool& wasRegular)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO)
            return u"do roury %1 nikdo nečte"_s.arg(quoted(path));
        return cannotWrite(path, errno);
    }
    struct stat opened = {};
    // Replaced by a regular file since it was looked at: that one is saved
    // whole, not overwritten in place.
    if (fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode)) {
        ::close(fd);
        wasRegular = true;
        return std::nullopt;
    }
    {
        const BrokenPipeReported reported;
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN) {
                pollfd ready{fd, POLLOUT, 0};
                const int waited = ::poll(&ready, 1, patienceMs);
                if (waited == 0) {
                    ::close(fd);
                    return u"%1 nepřevzal data ani za %2 s, zápis byl vzdán"_s.arg(quoted(path)).arg(patienceMs / 1000);
                }
                if (waited < 0 && errno != EINTR) {
                    const int error = errno;
                    ::close(fd);
                    return cannotWrite(path, error);
                }
                continue;
            }
            if (n <= 0) {
                const int error = n < 0 ? errno : EIO;
                ::close(fd);
                return cannotWrite(path, error);
            }
            done += n;
        }
    }
    if (::close(fd) != 0 && errno != EINTR)
        return cannotWrite(path, errno);
    // What was sent cannot be taken back: what follows the save comes after.
    return beforeReplace ? beforeReplace() : std::nullopt;
}

// The file a path names once every symbolic link is followed, as the shell
// follows them when it writes; a link to no file names the file to make.
std::optional<QByteArray> linkedFile(QByteArray name, int& error)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status = {};
        if (::lstat(name.constData(), &status) != 0) {
            if (errno == ENOENT)
                return name;
            error = errno;
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode))
            return name;
        QByteArray target(static_cast<qsizetype>(status.st_size > 0 ? status.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0 || length >= target.size()) {
            error = length < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        target.truncate(length);
        const qsizetype slash = name.lastIndexOf('/');
        name = target.startsWith('/') || slash < 0 ? target : name.left(slash + 1) + target;
    }
    error = ELOOP;
    return std::nullopt;
}

// The temporary files of this program: short, so that a target's name of
// the longest the system allows can be replaced, and known, so that one a
// killed save left behind is found and removed at the next save there.
const QByteArray temporaryPrefix = ".termiva-";
const QByteArray temporarySuffix = ".tmp";
constexpr int temporaryLetters = 6;

QByteArray temporaryName()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = temporaryPrefix;
    for (int i = 0; i < temporaryLetters; ++i)
        name += letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters - 1))];
    return name + temporarySuffix;
}

bool isTemporaryName(const char* entry)
{
    const QByteArray name(entry);
    if (name.size() != temporaryPrefix.size() + temporaryLetters + temporarySuffix.size() ||
        !name.startsWith(temporaryPrefix) || !name.endsWith(temporarySuffix))
        return false;
    for (qsizetype i = temporaryPrefix.size(); i < temporaryPrefix.size() + temporaryLetters; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// Whether the name still stands for the open file.
bool namesFile(int dirFd, const char* name, int fd)
{
    struct stat named = {};
    struct stat opened = {};
    return ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// A save holds a lock on its temporary file from its creation to its
// rename, and the system drops the lock of a process that was killed: a
// temporary file nobody holds is a leftover, one held is another save's.
void removeLeftovers(int dirFd)
{
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status = {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && namesFile(dirFd, entry->d_name, fd))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// The new content on its way to the target's place: an unnamed file in the
// target's folder where the file system makes one (nothing is left when
// the program is killed), a short named one elsewhere. Removed unless placed.
class TemporaryFile {
public:
    TemporaryFile(int dirFd) : m_dirFd(dirFd) {}
    ~TemporaryFile()
    {
        if (!m_name.isEmpty())
            ::unlinkat(m_dirFd, m_name.constData(), 0);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The error number when no file could be made.
    int create()
    {
        // Linking an unnamed file goes through /proc: without it, a name.
        if (::access("/proc/self/fd", X_OK) == 0) {
            m_fd = ::openat(m_dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            if (m_fd >= 0)
                return ::flock(m_fd, LOCK_EX) == 0 ? 0 : errno;
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return errno;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = temporaryName();
            m_fd = ::openat(m_dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (m_fd < 0) {
                if (errno == EEXIST)
                    continue;
                return errno;
            }
            // Taken for a leftover between its making and its lock: another name.
            if (::flock(m_fd, LOCK_EX) == 0 && namesFile(m_dirFd, name.constData(), m_fd)) {
                m_name = name;
                return 0;
            }
            ::close(m_fd);
            m_fd = -1;
        }
        return EEXIST;
    }
    int fd() const { return m_fd; }

    // Puts the file in the target's place; the error number when it failed.
    int place(const QByteArray& target, bool replacing)
    {
        if (m_name.isEmpty()) {
            const QByteArray opened = "/proc/self/fd/" + QByteArray::number(m_fd);
            // A new file is linked into place at once: nothing ever stands beside it.
            if (!replacing) {
                if (::linkat(AT_FDCWD, opened.constData(), m_dirFd, target.constData(), AT_SYMLINK_FOLLOW) == 0)
                    return 0;
                if (errno != EEXIST)
                    return errno;
            }
            int error = EEXIST;
            for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
                const QByteArray name = temporaryName();
                error = ::linkat(AT_FDCWD, opened.constData(), m_dirFd, name.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
                if (error == 0)
                    m_name = name;
            }
            if (error != 0)
                return error;
        }
        if (::renameat(m_dirFd, m_name.constData(), m_dirFd, target.constData()) != 0)
            return errno;
        m_name.clear();
        return 0;
    }

private:
    int m_dirFd;
    int m_fd = -1;
    QByteArray m_name;
};

class Folder {
public:
    explicit Folder(const QByteArray& path) : m_fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~Folder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

std::optional<QString> writeRegularFile(const QString& path, const QByteArray& bytes,
                                        const std::function<std::optional<QString>()>& beforeReplace)
{
    int error = 0;
    const auto file = linkedFile(QFile::encodeName(path), error);
    if (!file)
        return cannotCreate(path, error);
    const qsizetype slash = file->lastIndexOf('/');
    const QByteArray folderName = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : file->left(slash);
    const QByteArray target = file->mid(slash + 1);
    const Folder folder(folderName);
    if (folder.fd() < 0)
        return cannotCreate(path, errno);
    struct stat old = {};
    const bool replacing = ::fstatat(folder.fd(), target.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    // A file that may not be written is not replaced behind its owner's back.
    if (replacing && ::faccessat(folder.fd(), target.constData(), W_OK, AT_EACCESS) != 0)
        return cannotCreate(path, errno);
    removeLeftovers(folder.fd());

    TemporaryFile temporary(folder.fd());
    if (const int created = temporary.create(); created != 0)
        return cannotCreate(path, created);
    // The replaced file's permissions stay the file's.
    if (replacing)
        ::fchmod(temporary.fd(), old.st_mode & 07777);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(temporary.fd(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return cannotWrite(path, n < 0 ? errno : EIO);
        done += n;
    }
    // A disk that only finds out now that it is full (network and delayed
    // allocation) fails here.
    if (::fsync(temporary.fd()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return cannotWrite(path, errno);
    if (beforeReplace) {
        if (auto problem = beforeReplace())
            return problem;
    }
    const TerminationDeferred deferred;
    if (const int placed = temporary.place(target, replacing); placed != 0)
        return cannotWrite(path, placed);
    return std::nullopt;
}

}  // namespace

std::optional<QString> saveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    return saveFileWhole(path, write, {});
}

std::optional<QString> saveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write,
                                     const std::function<std::optional<QString>()>& beforeReplace)
{
    if (path.isEmpty())
        return u"chybí název souboru"_s;
    const QByteArray name = QFile::encodeName(path);
    // What the target is, through any symbolic link: a dangling link gets
    // the file it names, as the shell gives it.
    struct stat target = {};
    const bool exists = ::stat(name.constData(), &target) == 0;
    if (!exists && errno != ENOENT)
        return cannotCreate(path, errno);
    if (exists && S_ISDIR(target.st_mode))
        return u"%1 je složka, ne soubor"_s.arg(quoted(path));
    const bool special = exists && (S_ISCHR(target.st_mode) || S_ISFIFO(target.st_mode));
    if (exists && !special && !S_ISREG(target.st_mode))
        return u"%1 není obyčejný soubor ani zařízení, zapsat do něj nelze"_s.arg(quoted(path));

    // The whole content first, in memory: a content that cannot be made
    // leaves no trace, and the disk's errors are told apart from it.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!write(buffer))
            return u"obsah souboru %1 se nepodařilo vytvořit"_s.arg(quoted(path));
    }
    if (special) {
        bool wasRegular = false;
        auto problem = writeIntoSpecialFile(path, bytes, beforeReplace, wasRegular);
        if (!wasRegular)
            return problem;
    }
    return writeRegularFile(path, bytes, beforeReplace);
}

}  // namespace termiva::output
