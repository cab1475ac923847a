#pragma once
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace spider::testing {

// The game program built beside the tests.
std::string SpiderPath();

// Changes to the environment of a started program: "NAME=value" sets a
// variable, a bare "NAME" removes it.
using EnvChanges = std::vector<std::string>;

struct ProgramResult {
    int exitCode = -1;  // -1 when it did not exit by itself (a signal ended it)
    bool signalled = false;
    std::string out, err;
    std::vector<std::string> ErrLines() const;
};

// A program started with posix_spawn: standard output goes to a file in
// `outputFolder`, standard error through a pipe the test reads as it comes.
// Every wait is bounded and wakes on a sign (a line on standard error, the
// pipe's end when the program exits), never on a fixed time.
class Program {
public:
    Program(const std::vector<std::string>& args, const std::string& outputFolder, const EnvChanges& env = {},
            const std::string& cwd = "");
    ~Program();  // kills a program the test left running
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // True once standard error holds `text`; false when the program ended first or the bound passed.
    bool WaitForErr(std::string_view text);
    void Signal(int sig);
    // Waits for the end; nullopt when the bound passed (the program is then killed).
    std::optional<ProgramResult> WaitForEnd();
    bool Ended();
    std::string Err() const;

private:
    void ReadErr(int fd);

    std::string outFile_;
    pid_t pid_ = -1;
    std::optional<int> status_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string err_;
    bool errClosed_ = false;
    std::thread reader_;
};

// Runs a program to its end.
ProgramResult RunProgram(const std::vector<std::string>& args, const std::string& outputFolder,
                         const EnvChanges& env = {}, const std::string& cwd = "");

std::string ReadFile(const std::string& path);

}  // namespace spider::testing
