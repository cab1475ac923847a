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

extern char** environ;

namespace spider::testing {
namespace {

// Generous: the bound only stops a broken program from hanging the suite.
constexpr auto kBound = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(5);

std::vector<std::string> Environment(const EnvChanges& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& change : changes) {
        std::string name = change.substr(0, change.find('='));
        std::erase_if(env, [&](const std::string& v) { return v.compare(0, name.size() + 1, name + "=") == 0; });
        if (change.find('=') != std::string::npos) env.push_back(change);
    }
    return env;
}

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
    std::string stem = outputFolder + "/program" + std::to_string(++serial);
    outFile_ = stem + ".out";
    errFile_ = stem + ".err";
    std::vector<std::string> argStrings = args, envStrings = Environment(env);
    auto argv = Pointers(argStrings);
    auto envp = Pointers(envStrings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

Program::~Program() {
    if (started() && !Ended()) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
}

bool Program::Ended() {
    if (!started()) return true;
    if (status_) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return status_.has_value();
}

bool Program::WaitUntil(const std::function<bool()>& ready) {
    auto until = std::chrono::steady_clock::now() + kBound;
    while (std::chrono::steady_clock::now() < until) {
        if (ready()) return true;
        if (Ended()) return ready();
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

bool Program::WaitForErr(std::string_view text) {
    return WaitUntil([&] { return ReadFile(errFile_).find(text) != std::string::npos; });
}

bool Program::WaitForFile(const std::string& path) {
    return WaitUntil([&] { return std::filesystem::exists(path); });
}

void Program::Signal(int sig) {
    if (started() && !Ended()) ::kill(pid_, sig);
}

std::optional<ProgramResult> Program::WaitForEnd() {
    if (!WaitUntil([&] { return Ended(); })) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        status_ = status;
        return std::nullopt;
    }
    ProgramResult r;
    if (status_ && WIFEXITED(*status_)) r.exitCode = WEXITSTATUS(*status_);
    r.signalled = status_ && WIFSIGNALED(*status_);
    r.out = ReadFile(outFile_);
    r.err = ReadFile(errFile_);
    return r;
}

std::string Program::Err() const { return ReadFile(errFile_); }

ProgramResult RunProgram(const std::vector<std::string>& args, const std::string& outputFolder, const EnvChanges& env,
                         const std::string& cwd) {
    Program p(args, outputFolder, env, cwd);
    EXPECT_TRUE(p.started()) << args[0];
    auto r = p.WaitForEnd();
    EXPECT_TRUE(r) << args[0] << " did not end";
    return r.value_or(ProgramResult{});
}

}  // namespace spider::testing
