/*
 * Starts a program with its own environment, working folder and output, and lets a test wait for
 * its messages or its end. A reader thread gathers standard error under a mutex and wakes the
 * waiting calls on new text or when the pipe ends. The exit status is collected once and kept in
 * status_, which the later calls consult before they wait or signal.
 */
#include "SpiderProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace spider::testing {
namespace {

// Generous: the bound only stops a broken program from hanging the suite.
constexpr auto kBound = std::chrono::seconds(60);

std::vector<std::string> Environment(const EnvChanges& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& change : changes) {
        std::string name = change.substr(0, change.find('='));
        // The "=" is part of the comparison, so changing PATH leaves a variable such as PATH_EXTRA
        // alone. Old entries go first, and a bare name adds nothing back.
        std::erase_if(env, [&](const std::string& v) { return v.compare(0, name.size() + 1, name + "=") == 0; });
        if (change.find('=') != std::string::npos) env.push_back(change);
    }
    return env;
}

// The result points into the given strings, which must outlive it unchanged; the closing null
// marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

std::string SpiderPath() { return std::string(SPIDER_BINARY_DIR) + "/spider"; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> ProgramResult::ErrLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

Program::Program(const std::vector<std::string>& args, const std::string& outputFolder, const EnvChanges& env,
                 const std::string& cwd) {
    static int serial = 0;
    outFile_ = outputFolder + "/program" + std::to_string(++serial) + ".out";
    int errPipe[2];
    // Close-on-exec keeps both pipe ends out of other started programs, where a stray write end
    // would hold the pipe open. The copy made on descriptor 2 does not inherit the flag. On
    // failure pid_ stays -1 and started() is false.
    if (::pipe2(errPipe, O_CLOEXEC) != 0) return;
    std::vector<std::string> argStrings = args, envStrings = Environment(env);
    auto argv = Pointers(argStrings);
    auto envp = Pointers(envStrings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    // Actions run in order, so the output file is opened before the folder changes and a relative
    // outputFolder still counts from the test's own folder.
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(errPipe[1]);  // the pipe ends when the program's copy closes
    if (started()) reader_ = std::thread([this, fd = errPipe[0]] { ReadErr(fd); });
    else ::close(errPipe[0]);
}

void Program::ReadErr(int fd) {
    char buffer[4096];
    for (;;) {
        // Reads without holding the lock, so other calls can look at the text while this one
        // blocks.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        std::lock_guard lock(mutex_);
        // A read error counts as the end too, so waiting calls do not sit out the full bound.
        if (n <= 0) {
            errClosed_ = true;
            changed_.notify_all();
            break;
        }
        err_.append(buffer, std::size_t(n));
        changed_.notify_all();
    }
    ::close(fd);
}

Program::~Program() {
    // The kill comes before the join, because the reader only returns once the pipe has ended.
    if (started() && !Ended()) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (reader_.joinable()) reader_.join();
}

bool Program::Ended() {
    if (!started()) return true;
    if (status_) return true;
    int status = 0;
    // A child can be collected only once, so the status is stored; after that its process id may
    // be reused and must not be signalled.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return status_.has_value();
}

bool Program::WaitForErr(std::string_view text) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kBound, [&] { return err_.find(text) != std::string::npos || errClosed_; });
    // Searched again because the wait also ends on a closed pipe or a timeout, and the text may
    // have come with the last output.
    return err_.find(text) != std::string::npos;
}

void Program::Signal(int sig) {
    if (started() && !Ended()) ::kill(pid_, sig);
}

std::optional<ProgramResult> Program::WaitForEnd() {
    if (!started()) return std::nullopt;
    bool closed;
    {
        std::unique_lock lock(mutex_);
        closed = changed_.wait_for(lock, kBound, [&] { return errClosed_; });
    }
    // Without the kill, the blocking waitpid below could hang on a program that is stuck.
    if (!closed) ::kill(pid_, SIGKILL);
    if (!status_) {
        int status = 0;
        ::waitpid(pid_, &status, 0);  // standard error closed: the program is ending
        status_ = status;
    }
    if (!closed) return std::nullopt;
    ProgramResult r;
    if (WIFEXITED(*status_)) r.exitCode = WEXITSTATUS(*status_);
    r.signalled = WIFSIGNALED(*status_);
    // Read after the program has been collected, when it can write no more to the file.
    r.out = ReadFile(outFile_);
    r.err = Err();
    return r;
}

std::string Program::Err() const {
    std::lock_guard lock(mutex_);
    return err_;
}

ProgramResult RunProgram(const std::vector<std::string>& args, const std::string& outputFolder, const EnvChanges& env,
                         const std::string& cwd) {
    Program p(args, outputFolder, env, cwd);
    EXPECT_TRUE(p.started()) << args[0];
    auto r = p.WaitForEnd();
    EXPECT_TRUE(r) << args[0] << " did not end";
    // The checks above do not stop the function, so a failed start or a timeout returns a default
    // result with exitCode -1.
    return r.value_or(ProgramResult{});
}

}  // namespace spider::testing
