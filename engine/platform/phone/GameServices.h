#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The phone's game services (leaderboards). Callbacks run inside the call.
class GameServices {
public:
    virtual ~GameServices() = default;
    virtual void Authenticate(std::function<void(bool signedIn)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportScore(long long score, const std::string& board, std::function<void(bool reported)> done) = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;
};

// The desktop has no game service: never signed in, reports go nowhere.
class DesktopGameServices : public GameServices {
public:
    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return false; }
    void ReportScore(long long score, const std::string& board, std::function<void(bool)> done) override;
    void ShowLeaderboard(const std::string& board) override {}
};

// For tests: the sign-in state is set by the test; reports are recorded.
class ScriptedGameServices : public GameServices {
public:
    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return signedIn; }
    void ReportScore(long long score, const std::string& board, std::function<void(bool)> done) override;
    void ShowLeaderboard(const std::string& board) override { shownBoards.push_back(board); }

    bool signedIn = false;
    std::vector<std::pair<long long, std::string>> reports;
    std::vector<std::string> shownBoards;
};

}  // namespace engine
