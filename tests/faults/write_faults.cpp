// Faults a real machine has, for a program run with this library in
// LD_PRELOAD, chosen by the environment:
//
//   TERMIVA_FAULT_SPACE=N       the disk holds N more bytes: writes to
//                               regular files beyond the standard streams
//                               fail with ENOSPC after N bytes in all, the
//                               last one cut short as a real disk does
//   TERMIVA_FAULT_SYNC=1        fsync and fdatasync fail with EIO
//   TERMIVA_FAULT_TERM_AT_RENAME=1
//                               the process is sent SIGTERM just before
//                               each rename, the moment a complete file
//                               waits beside its target
//   TERMIVA_FAULT_KILL_AT_RENAME=1
//                               the process is killed (SIGKILL, which
//                               nothing can defer) at that moment
//   TERMIVA_FAULT_KILL_AT_LINK=1
//                               the process is killed just before it
//                               links a file into a folder
//   TERMIVA_FAULT_NO_LIBRARY=NAME
//                               dlopen(NAME) fails, as on a machine without
//                               that library
//
// Needs no root, unlike a small mounted file system.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

template <typename F> F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

long long spaceAtStart()
{
    const char* text = std::getenv("TERMIVA_FAULT_SPACE");
    return text ? std::atoll(text) : -1;
}

std::atomic<long long> space{spaceAtStart()};

bool onTheDisk(int fd)
{
    struct stat status;
    return fd > STDERR_FILENO && fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// How many of `size` bytes fit; the space they take is gone.
size_t take(int fd, size_t size)
{
    if (space.load() < 0 || !onTheDisk(fd))
        return size;
    long long left = space.load();
    long long taken = 0;
    do {
        taken = std::min<long long>(left, static_cast<long long>(size));
    } while (!space.compare_exchange_weak(left, left - taken));
    return static_cast<size_t>(taken);
}

bool flag(const char* name)
{
    const char* text = std::getenv(name);
    return text && *text == '1';
}

void termBeforeRename()
{
    if (flag("TERMIVA_FAULT_TERM_AT_RENAME"))
        kill(getpid(), SIGTERM);
    if (flag("TERMIVA_FAULT_KILL_AT_RENAME"))
        kill(getpid(), SIGKILL);
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    const size_t fits = take(fd, size);
    if (size > 0 && fits == 0) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, data, fits);
}

ssize_t writev(int fd, const struct iovec* parts, int count)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    size_t size = 0;
    for (int i = 0; i < count; ++i)
        size += parts[i].iov_len;
    if (size > 0 && take(fd, size) < size) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, parts, count);
}

int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    if (flag("TERMIVA_FAULT_SYNC")) {
        errno = EIO;
        return -1;
    }
    return next(fd);
}

int fdatasync(int fd)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    if (flag("TERMIVA_FAULT_SYNC")) {
        errno = EIO;
        return -1;
    }
    return next(fd);
}

int rename(const char* from, const char* to)
{
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    termBeforeRename();
    return next(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static const auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    termBeforeRename();
    return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    static const auto next = real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    termBeforeRename();
    return next(fromDir, from, toDir, to, flags);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static const auto next = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    if (flag("TERMIVA_FAULT_KILL_AT_LINK"))
        kill(getpid(), SIGKILL);
    return next(fromDir, from, toDir, to, flags);
}

void* dlopen(const char* file, int mode) noexcept
{
    static const auto next = real<void* (*)(const char*, int)>("dlopen");
    const char* refused = std::getenv("TERMIVA_FAULT_NO_LIBRARY");
    if (file && refused && *refused && std::strcmp(file, refused) == 0)
        return nullptr;
    return next(file, mode);
}

}  // extern "C"
