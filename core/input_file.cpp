/*
 * Reads a regular file or standard input into a string and turns each failure into a Czech phrase.
 * readInputFile opens without waiting, checks the kind of a named file on the open descriptor, and
 * only then reads. OpenFile closes the descriptor on every way out.
 */
#include "input_file.h"

#include "system_error_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace termiva {
namespace {

// Why a file cannot be opened for reading, in the words of a reader.
std::string openCause(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return "chybí oprávnění ke čtení";
    case ELOOP:
        return "symbolické odkazy vedou v kruhu, nebo je jich za sebou příliš mnoho";
    case ENAMETOOLONG:
        return "cesta je delší, než systém dovolí";
    default:
        return systemErrorText(errorNumber);
    }
}

// Called once folders and regular files are ruled out, so the last phrase covers whatever else
// remains.
std::string kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "pojmenovaná roura";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "zařízení";
    if (S_ISSOCK(mode))
        return "soket";
    return "zvláštní soubor";
}

class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile()
    {
        // Leaves out -1, the mark of a failed open, and standard input, which was not opened here.
        if (m_fd > STDIN_FILENO)
            ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

Outcome<std::string> readInputFile(const std::string& path, std::size_t limit, std::string_view content)
{
    const bool standardInput = path == "-";
    // Without waiting: a named pipe with nobody writing would hold the
    // program in open() forever.
    const OpenFile file(standardInput ? STDIN_FILENO
                                      : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0) {
        if (errno == ENOENT)
            return Problem{"soubor neexistuje"};
        return Problem{"soubor nelze otevřít: " + openCause(errno)};
    }
    // Standard input may be a pipe or a terminal, so its kind is not checked.
    if (!standardInput) {
        struct stat status = {};
        if (::fstat(file.fd(), &status) != 0)
            return Problem{"soubor nelze otevřít: " + openCause(errno)};
        if (S_ISDIR(status.st_mode))
            return Problem{"je to složka, ne soubor"};
        if (!S_ISREG(status.st_mode))
            return Problem{"není obyčejný soubor, je to " + kindOf(status.st_mode) + "; " + std::string(content) +
                           " se čte ze souboru nebo ze standardního vstupu („-“)"};
    }
    std::string text;
    char buffer[4096];
    // Goes on at exactly limit bytes: a file of that size then ends with a count of 0, while a
    // longer one pushes the text past limit, which tells the caller it is too long.
    while (text.size() <= limit) {
        const ssize_t count = ::read(file.fd(), buffer, sizeof buffer);
        // A signal came before any byte was read, so the read is simply repeated.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Problem{"soubor nelze přečíst: " + openCause(errno)};
        if (count == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

}  // namespace termiva
