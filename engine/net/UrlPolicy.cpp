/*
 * Decides whether an address may be requested and whether a header may be sent, reporting a
 * refused address as a reason string that is empty on success. Libcurl's URL parser splits the
 * address, so the scheme and host judged here are curl's own reading of it. A redirect target
 * passes the same check as a first request and is then compared with the host it came from.
 * Nothing is kept between calls.
 */
#include "engine/net/UrlPolicy.h"

#include <curl/curl.h>

namespace engine {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

std::string Part(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    // A part the address lacks comes back as an error code, so callers see it as "". The string
    // belongs to curl and must go back through curl_free once copied.
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return "";
    std::string out = value;
    curl_free(value);
    return out;
}

}  // namespace

bool UrlPolicy::IsLoopbackHost(const std::string& host) {
    const std::string h = Lower(host);
    if (h == "localhost" || h == "[::1]" || h == "::1") return true;
    // 127.0.0.0/8 in dotted form only; curl has already normalised the host.
    if (h.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : h) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return false;
    }
    return dots == 3;
}

std::string UrlPolicy::Check(const std::string& url) {
    if (url.empty()) return "empty address";
    // The bytes are read as unsigned: as signed values, those above 0x7f would be negative and
    // fall under the 0x20 test.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return "the address holds a space or a control character";
    }
    CURLU* parsed = curl_url();
    if (!parsed) return "out of memory";
    std::string reason;
    // With flags 0 curl guesses no scheme, so "example.com" alone fails here.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        reason = "not a valid address";
    } else {
        const std::string scheme = Lower(Part(parsed, CURLUPART_SCHEME));
        const std::string host = Part(parsed, CURLUPART_HOST);
        if (scheme == "https") {
            if (host.empty()) reason = "no host";
        } else if (scheme == "http") {
            if (!IsLoopbackHost(host)) reason = "plain http is only allowed to this machine; use https";
        } else {
            reason = "scheme '" + scheme + "' is not allowed";
        }
    }
    curl_url_cleanup(parsed);
    return reason;
}

std::string UrlPolicy::HostOf(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return {};
    std::string host;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) host = Part(parsed, CURLUPART_HOST);
    curl_url_cleanup(parsed);
    return host;
}

std::string UrlPolicy::CheckRedirect(const std::string& from, const std::string& to) {
    if (std::string reason = Check(to); !reason.empty()) return reason;
    // Loopback to loopback is allowed. A `from` that does not parse gives an empty host, which
    // counts as remote, so a loopback target is then refused.
    if (!IsLoopbackHost(HostOf(from)) && IsLoopbackHost(HostOf(to)))
        return "a remote server may not send the request on to this machine";
    return {};
}

bool UrlPolicy::IsSafeHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        bool token = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     std::string("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string::npos;
        if (!token) return false;
    }
    for (unsigned char c : value) {
        if (c == '\r' || c == '\n' || c == 0) return false;
    }
    return true;
}

}  // namespace engine
