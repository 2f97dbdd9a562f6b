/*
 * Runs the program at TERMIVA_CALC as a child process and hands its exit status and output text to
 * the tests, with helpers for files, temporary directories, shell commands and the report's table.
 * The other run functions end in the runCalc that takes a CalcSetting, which prepares files and
 * argument arrays, forks, waits and then reads the results. Output goes to files rather than
 * pipes, so the parent can wait first and read afterwards without the child blocking on a full
 * pipe. Setup errors in the parent throw.
 */
#include "calc_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace termiva::cli::test {
namespace {

// A file for one of the child's output streams; unlinked when done.
class CaptureFile {
public:
    CaptureFile()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "termiva-cli-XXXXXX").string();
        m_fd = mkstemp(pattern.data());
        if (m_fd < 0)
            throw std::runtime_error("mkstemp failed");
        // Copied only now, because mkstemp replaces the X's in pattern with the name it chose.
        m_path = pattern;
    }
    ~CaptureFile()
    {
        close(m_fd);
        std::filesystem::remove(m_path);
    }
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;
    int fd() const { return m_fd; }
    std::string text() const { return readFile(m_path); }

private:
    int m_fd = -1;
    std::filesystem::path m_path;
};

}  // namespace

CalcRun runCalc(const std::vector<std::string>& args, const std::filesystem::path& workDir, const CalcSetting& setting)
{
    CaptureFile out;
    CaptureFile err;
    CaptureFile in;
    // The child shares this descriptor's file offset through dup2, so without the rewind it would
    // start reading at the end of the input.
    if (write(in.fd(), setting.input.data(), setting.input.size()) != static_cast<ssize_t>(setting.input.size()) || lseek(in.fd(), 0, SEEK_SET) != 0)
        throw std::runtime_error("standard input not written");
    // Everything the child needs is made before fork: after it only
    // async-signal-safe calls are allowed.
    std::string program = TERMIVA_CALC;
    std::vector<std::string> owned = args;
    // The pointers lead into program and owned, which must stay alive and unchanged until execve.
    std::vector<char*> argv{program.data()};
    for (std::string& arg : owned)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string dir = workDir.string();
    std::vector<std::string> environment = setting.environment;
    // The added ones first: the first of two equal names is the one read.
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    // Read at each call, so a variable a test changes with setenv beforehand reaches the child.
    for (char** variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    envp.push_back(nullptr);
    // Opened without O_CREAT, so the named file must already exist; run.out then stays empty.
    int outFd = setting.standardOutput.empty() ? out.fd() : open(setting.standardOutput.c_str(), O_WRONLY);
    if (setting.output == CalcSetting::Output::ReaderGone) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        // Closed before the fork, so no process holds a reading end and the child's writes find no
        // reader.
        close(ends[0]);
        outFd = ends[1];
    }
    const bool closedOutput = setting.output == CalcSetting::Output::Closed;
    if (outFd < 0)
        throw std::runtime_error("cannot open " + setting.standardOutput.string());

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Any failed step ends the child with 127, which the caller sees as an ordinary exit
        // status. _exit leaves alone the stdio buffers and exit handlers copied from the parent.
        if (dup2(in.fd(), STDIN_FILENO) < 0 ||
            (closedOutput ? close(STDOUT_FILENO) : dup2(outFd, STDOUT_FILENO)) < 0 ||
            dup2(err.fd(), STDERR_FILENO) < 0 || (!dir.empty() && chdir(dir.c_str()) != 0))
            _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int waitStatus = 0;
    if (outFd != out.fd())
        close(outFd);
    if (waitpid(pid, &waitStatus, 0) != pid)
        throw std::runtime_error("waitpid failed");

    CalcRun run;
    // A child ended by a signal has no exit status and yields -1.
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    run.out = out.text();
    run.err = err.text();
    return run;
}

CalcRun runCalc(const std::vector<std::string>& args, const std::filesystem::path& workDir, const std::string& input)
{
    CalcSetting setting;
    setting.input = input;
    return runCalc(args, workDir, setting);
}

CalcRun runCalcWithSchedule(std::vector<std::string> args, const char* scheduleText)
{
    if (!scheduleText)
        return runCalc(args);
    const TempDir dir;
    writeFile(dir.path() / "rozpis.txt", scheduleText);
    args.insert(args.end(), {"--schedule", "rozpis.txt"});
    // The relative schedule name resolves because the child changes into dir, which is removed
    // only after the run has finished.
    return runCalc(args, dir.path());
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "termiva-cli-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// Skips everything up to the heading line, then reads rows until an empty line. The leading row
// number is dropped: "1 0 6 100" gives {"0", "6", "100"}. Without a heading the result is empty.
std::vector<std::vector<std::string>> tableRows(const std::string& report)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line) && line.find("Začátek") == std::string::npos) {
    }
    while (std::getline(lines, line) && !line.empty()) {
        std::istringstream words(line);
        std::string number;
        std::vector<std::string> row(3);
        words >> number >> row[0] >> row[1] >> row[2];
        rows.push_back(row);
    }
    return rows;
}

std::string commandOutput(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return text;
    }
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        text.append(buffer, n);
    // release() gives up ownership first, so the deleter does not close the stream a second time.
    // A failure is recorded without ending the test, and the text is still returned.
    if (pclose(pipe.release()) != 0)
        ADD_FAILURE() << command << " failed:\n" << text;
    return text;
}

}  // namespace termiva::cli::test
