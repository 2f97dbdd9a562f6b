#include "file_save.h"

#include "core/system_error_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

using namespace Qt::StringLiterals;

namespace termiva::ui {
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

// A character device or a named pipe, written into as the shell would.
// The pipe is opened without waiting for a reader: a pipe nobody reads
// would otherwise hold the program forever.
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
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    {
        const BrokenPipeReported reported;
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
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

std::optional<QString> writeRegularFile(const QString& path, const QByteArray& bytes,
                                        const std::function<std::optional<QString>()>& beforeReplace)
{
    QSaveFile file(path);
    // Unbuffered: every write reaches the system at once, and its error
    // number is the cause the user is told.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // An existing file that may not be written is refused by Qt itself,
        // with no failed call to tell why: a missing permission.
        return cannotCreate(path, errno != 0 ? errno : EACCES);
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return cannotWrite(path, errno != 0 ? errno : EIO);
        done += n;
    }
    // Qt syncs on commit but does not check it; a disk that only finds out
    // now that it is full (network and delayed allocation) fails here.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return cannotWrite(path, errno);
    if (beforeReplace) {
        if (auto problem = beforeReplace())
            return problem;
    }
    const TerminationDeferred deferred;
    errno = 0;
    if (!file.commit())
        return cannotWrite(path, errno != 0 ? errno : EIO);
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

}  // namespace termiva::ui
