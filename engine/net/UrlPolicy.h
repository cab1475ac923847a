#pragma once
#include <string>

namespace engine {

// Which addresses a request may go to: HTTPS anywhere, plain HTTP only to this
// machine (the tests' own servers). Checked before every request and every
// redirect.
class UrlPolicy {
public:
    // "" when allowed, else the reason.
    static std::string Check(const std::string& url);
    // Check, and a remote server may not send a request on to this machine.
    static std::string CheckRedirect(const std::string& from, const std::string& to);
    static bool IsLoopbackHost(const std::string& host);
    // The host of an address, or "" when it does not parse.
    static std::string HostOf(const std::string& url);
    // Header names are tokens; values carry no line breaks or NUL, so no
    // caller text can add headers of its own.
    static bool IsSafeHeader(const std::string& name, const std::string& value);
};

}  // namespace engine
