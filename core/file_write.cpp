#include "file_write.h"

#include "system_error_text.h"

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
#include <random>

namespace termiva {
namespace {

// A path is shown whole, as typed: the user must find the file it names.
std::string quotedPath(const std::string& path)
{
    return "„" + path + "“";
}

// The folder a path's last name lies in, as the path gives it.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string cannotCreate(const std::string& path, int errorNumber)
{
    // A folder that is there but makes no files (/proc) says ENOENT too.
    struct stat folder = {};
    if (errorNumber == ENOENT && ::stat(folderOf(path).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode))
        return "soubor " + quotedPath(path) + " nelze vytvořit: v této složce nelze vytvářet soubory";
    return "soubor " + quotedPath(path) + " nelze vytvořit: " + systemErrorText(errorNumber);
}

std::string cannotWrite(const std::string& path, int errorNumber)
{
    return "soubor " + quotedPath(path) + " nelze zapsat: " + systemErrorText(errorNumber);
}

// While it lives, a request to end the program (a terminal's Ctrl+C, kill,
// a closed session) waits: the new file is linked beside the target and
// then renamed over it, and an end between the two would leave a complete
// side file behind. The request is made again, as it came, once the
// rename is done. A signal the program ignores stays ignored. For the
// thread that writes; the programs write from one thread only.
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

// How long a pipe or a device may take no byte before the write is given
// up: a reader that has stopped would otherwise hold the program forever.
constexpr int patienceMs = 5000;

// A character device or a named pipe, written into as the shell would.
// The pipe is opened without waiting for a reader, and written without
// waiting longer than `patienceMs` for the reader to take the next part.
std::optional<std::string> writeIntoSpecialFile(const std::string& path, std::string_view bytes,
                                                const BeforeReplace& beforeReplace, bool& wasRegular)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO)
            return "do roury " + quotedPath(path) + " nikdo nečte";
        return cannotWrite(path, errno);
    }
    struct stat opened = {};
    // Replaced by a regular file since it was looked at: that one is written
    // whole, not overwritten in place.
    if (fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode)) {
        ::close(fd);
        wasRegular = true;
        return std::nullopt;
    }
    {
        const BrokenPipeReported reported;
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN) {
                pollfd ready{fd, POLLOUT, 0};
                const int waited = ::poll(&ready, 1, patienceMs);
                if (waited == 0) {
                    ::close(fd);
                    return quotedPath(path) + " nepřevzal data ani za " + std::to_string(patienceMs / 1000) +
                           " s, zápis byl vzdán";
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
            done += static_cast<std::size_t>(n);
        }
    }
    if (::close(fd) != 0 && errno != EINTR)
        return cannotWrite(path, errno);
    // What was sent cannot be taken back: what follows the write comes after.
    return beforeReplace ? beforeReplace() : std::nullopt;
}

// The file a path names once every symbolic link is followed, as the shell
// follows them when it writes; a link to no file names the file to make.
std::optional<std::string> linkedFile(std::string name, int& error)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status = {};
        if (::lstat(name.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return name;
            error = errno;
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode))
            return name;
        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length = ::readlink(name.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            error = length < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = name.rfind('/');
        name = target.starts_with('/') || slash == std::string::npos ? target : name.substr(0, slash + 1) + target;
    }
    error = ELOOP;
    return std::nullopt;
}

// The temporary files of this program: short, so that a target's name of
// the longest the system allows can be replaced, and known, so that one a
// killed write left behind is found and removed at the next write there.
constexpr std::string_view temporaryPrefix = ".termiva-";
constexpr std::string_view temporarySuffix = ".tmp";
constexpr std::size_t temporaryLetters = 6;

std::string temporaryName()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof letters - 2);
    std::string name(temporaryPrefix);
    for (std::size_t i = 0; i < temporaryLetters; ++i)
        name += letters[letter(random)];
    return name + std::string(temporarySuffix);
}

bool isTemporaryName(std::string_view name)
{
    if (name.size() != temporaryPrefix.size() + temporaryLetters + temporarySuffix.size() ||
        !name.starts_with(temporaryPrefix) || !name.ends_with(temporarySuffix))
        return false;
    for (std::size_t i = temporaryPrefix.size(); i < temporaryPrefix.size() + temporaryLetters; ++i)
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

// A write holds a lock on its temporary file from its creation to its
// rename, and the system drops the lock of a process that was killed: a
// temporary file nobody holds is a leftover, one held is another write's.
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
    explicit TemporaryFile(int dirFd) : m_dirFd(dirFd) {}
    ~TemporaryFile()
    {
        if (!m_name.empty())
            ::unlinkat(m_dirFd, m_name.c_str(), 0);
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
            const std::string name = temporaryName();
            m_fd = ::openat(m_dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (m_fd < 0) {
                if (errno == EEXIST)
                    continue;
                return errno;
            }
            // Taken for a leftover between its making and its lock: another name.
            if (::flock(m_fd, LOCK_EX) == 0 && namesFile(m_dirFd, name.c_str(), m_fd)) {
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
    int place(const std::string& target, bool replacing)
    {
        if (m_name.empty()) {
            const std::string opened = "/proc/self/fd/" + std::to_string(m_fd);
            // A new file is linked into place at once: nothing ever stands beside it.
            if (!replacing) {
                if (::linkat(AT_FDCWD, opened.c_str(), m_dirFd, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
                    return 0;
                if (errno != EEXIST)
                    return errno;
            }
            int error = EEXIST;
            for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
                const std::string name = temporaryName();
                error = ::linkat(AT_FDCWD, opened.c_str(), m_dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
                if (error == 0)
                    m_name = name;
            }
            if (error != 0)
                return error;
        }
        if (::renameat(m_dirFd, m_name.c_str(), m_dirFd, target.c_str()) != 0)
            return errno;
        m_name.clear();
        return 0;
    }

private:
    int m_dirFd;
    int m_fd = -1;
    std::string m_name;
};

class Folder {
public:
    explicit Folder(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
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

std::optional<std::string> writeRegularFile(const std::string& path, std::string_view bytes,
                                            const BeforeReplace& beforeReplace)
{
    int error = 0;
    const auto file = linkedFile(path, error);
    if (!file)
        return cannotCreate(path, error);
    const std::size_t slash = file->rfind('/');
    const std::string target = slash == std::string::npos ? *file : file->substr(slash + 1);
    const Folder folder(folderOf(*file));
    if (folder.fd() < 0)
        return cannotCreate(path, errno);
    struct stat old = {};
    const bool replacing = ::fstatat(folder.fd(), target.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    // A file that may not be written is not replaced behind its owner's back.
    if (replacing && ::faccessat(folder.fd(), target.c_str(), W_OK, AT_EACCESS) != 0)
        return cannotCreate(path, errno);
    removeLeftovers(folder.fd());

    TemporaryFile temporary(folder.fd());
    if (const int created = temporary.create(); created != 0)
        return cannotCreate(path, created);
    // The replaced file's permissions stay the file's.
    if (replacing)
        ::fchmod(temporary.fd(), old.st_mode & 07777);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(temporary.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return cannotWrite(path, n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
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

// What the target is, through any symbolic link: a dangling link gets the
// file it names, as the shell gives it. A problem, or whether it is a
// device or a pipe.
std::optional<std::string> targetKind(const std::string& path, bool& special)
{
    special = false;
    if (path.empty())
        return "chybí název souboru";
    struct stat target = {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (!exists && errno != ENOENT)
        return cannotCreate(path, errno);
    if (exists && S_ISDIR(target.st_mode))
        return quotedPath(path) + " je složka, ne soubor";
    special = exists && (S_ISCHR(target.st_mode) || S_ISFIFO(target.st_mode));
    if (exists && !special && !S_ISREG(target.st_mode))
        return quotedPath(path) + " není obyčejný soubor ani zařízení, zapsat do něj nelze";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> fileTargetProblem(const std::string& path)
{
    bool special = false;
    return targetKind(path, special);
}

std::optional<std::string> writeFileWhole(const std::string& path, std::string_view bytes,
                                          const BeforeReplace& beforeReplace)
{
    bool special = false;
    if (auto problem = targetKind(path, special))
        return problem;
    if (special) {
        bool wasRegular = false;
        auto problem = writeIntoSpecialFile(path, bytes, beforeReplace, wasRegular);
        if (!wasRegular)
            return problem;
    }
    return writeRegularFile(path, bytes, beforeReplace);
}

}  // namespace termiva
