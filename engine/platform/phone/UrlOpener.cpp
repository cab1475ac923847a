/*
 * Checks a link's text and, only if it passes, hands it to Launch, which on the desktop starts the
 * opener program as a child process. Check tests length and characters before it looks at the
 * scheme and host, and returns the first reason for refusal. A true result from the desktop launch
 * means the opener was started, not that it could show the link.
 */
#include "engine/platform/phone/UrlOpener.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxLength = 8192;

// RFC 3986 characters, less the ones a shell or a shell script treats as
// syntax ($ ` ; | ( ) ' ! * \ and friends never reach the opener).
bool IsAllowedChar(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also finds the string's terminating zero, so a zero byte has to be ruled out
    // separately.
    return std::strchr("-._~:/?#[]@&+,=%", c) != nullptr && c != 0;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

}  // namespace

std::string UrlOpener::Check(const std::string& url) {
    if (url.empty()) return "no address";
    if (url.size() > kMaxLength) return "the address is too long";
    for (unsigned char c : url) {
        if (IsAllowedChar(c)) continue;
        // Only printable ASCII is shown as itself; a newline becomes "byte 10", which keeps the
        // log message on one line.
        std::string shown = c >= 0x20 && c < 0x7f ? std::string(1, static_cast<char>(c)) : "byte " + std::to_string(c);
        return "the address holds a character that is not allowed: " + shown;
    }
    auto colon = url.find(':');
    if (colon == std::string::npos) return "no scheme";
    const std::string scheme = Lower(url.substr(0, colon));
    const std::string rest = url.substr(colon + 1);
    if (scheme == "mailto") return rest.empty() ? "no mail address" : "";
    if (scheme != "https" && scheme != "http") return "scheme '" + scheme + "' is not allowed";
    if (rest.rfind("//", 0) != 0) return "no host";
    // The search starts after the two slashes. For "//a.b/c" it stops at 5 and the host is "a.b";
    // for "///x" it stops at 2 and the host is empty.
    auto hostEnd = rest.find_first_of("/?#", 2);
    if (rest.substr(2, hostEnd == std::string::npos ? std::string::npos : hostEnd - 2).empty()) return "no host";
    return "";
}

bool UrlOpener::OpenURL(const std::string& url) {
    std::string refused = Check(url);
    if (!refused.empty()) {
        Log::Warning("link not opened: " + refused);
        return false;
    }
    return Launch(url);
}

bool DesktopUrlOpener::Launch(const std::string& url) {
    // argv takes pointers to writable characters, hence the local copies.
    std::string program = opener_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so rc, not errno, goes to strerror.
    if (rc != 0) {
        Log::Warning("link not opened: cannot start " + opener_ + ": " + std::strerror(rc));
        return false;
    }
    // The opener returns at once; reap it so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended; then wait again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
