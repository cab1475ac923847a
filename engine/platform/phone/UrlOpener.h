#pragma once
#include <string>
#include <vector>

namespace engine {

// Opens links (store, rating, privacy, terms, support mail). Only https,
// http and mailto are accepted, and only addresses made of the characters a
// URL needs: nothing a shell or the opener script could read as syntax.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False (with a log line) when the address is refused or nothing opened it.
    bool OpenURL(const std::string& url);
    // "" when the address may be opened, else the reason.
    static std::string Check(const std::string& url);

protected:
    virtual bool Launch(const std::string& url) = 0;
};

// Starts the desktop's opener (xdg-open) with posix_spawn: the address is its
// one argument, no shell is involved, and the program does not wait.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

protected:
    bool Launch(const std::string& url) override;

private:
    std::string opener_;
};

// For tests: records what would have been opened.
class ScriptedUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;

protected:
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace engine
