#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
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

// A program started with posix_spawn, its output going to files in
// `outputFolder`. Every wait is bounded and watches for a sign (a line in the
// output, the process's end), never a fixed time.
class Program {
public:
    Program(const std::vector<std::string>& args, const std::string& outputFolder, const EnvChanges& env = {},
            const std::string& cwd = "");
    ~Program();  // kills a program the test left running
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // True once `ready` holds; false when the program ended first or the bound passed.
    bool WaitUntil(const std::function<bool()>& ready);
    // True once standard error holds `text`; false when the program ended first or the bound passed.
    bool WaitForErr(std::string_view text);
    // True once `path` exists; false when the program ended first or the bound passed.
    bool WaitForFile(const std::string& path);
    void Signal(int sig);
    // Waits for the end; nullopt when the bound passed (the program is then killed).
    std::optional<ProgramResult> WaitForEnd();
    bool Ended();
    std::string Err() const;

private:
    std::string outFile_, errFile_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs a program to its end.
ProgramResult RunProgram(const std::vector<std::string>& args, const std::string& outputFolder,
                         const EnvChanges& env = {}, const std::string& cwd = "");

std::string ReadFile(const std::string& path);

}  // namespace spider::testing
