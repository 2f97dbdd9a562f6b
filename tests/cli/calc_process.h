#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace termiva::cli::test {

// What one run of termiva-calc left behind.
struct CalcRun {
    std::string out;
    std::string err;
    int status = -1;  // the exit status; -1 when it did not exit normally
};

// How a run differs from a plain one: variables added to its environment
// ("NAME=value"), and a file its standard output goes to instead of being
// captured ("/dev/full").
struct CalcSetting {
    std::vector<std::string> environment;
    std::filesystem::path standardOutput;
    std::string input;  // what its standard input reads
    // Standard output as a pipe whose reader has gone (`| head -1` once head
    // has ended), or not open at all (`>&-`).
    enum class Output { Captured, ReaderGone, Closed } output = Output::Captured;
};

// Runs the real program with `args`, in `workDir` when one is given, with
// standard input empty unless `setting` gives one.
CalcRun runCalc(const std::vector<std::string>& args, const std::filesystem::path& workDir = {},
                const CalcSetting& setting = {});
// The same with `input` on its standard input.
CalcRun runCalc(const std::vector<std::string>& args, const std::filesystem::path& workDir, const std::string& input);

// The same with `scheduleText`, when not null, written to "rozpis.txt" in a
// fresh directory that the program runs in, and "--schedule rozpis.txt"
// added to its arguments.
CalcRun runCalcWithSchedule(std::vector<std::string> args, const char* scheduleText);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

// A fresh directory, removed with everything in it at the end of the scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A program's standard output, or a test failure when it does not succeed.
std::string commandOutput(const std::string& command);

// The rows of the result table in a text report: start, end and volume.
std::vector<std::vector<std::string>> tableRows(const std::string& report);

}  // namespace termiva::cli::test
