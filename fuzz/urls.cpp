// Address rules. Input lines: an address, the address a redirect goes to, and
// a header "name:value". Whatever they hold, an address the opener accepts
// carries nothing a shell reads as syntax, an address the network accepts is
// https or plain http to this machine, and a safe header cannot add lines.
#include "FuzzSupport.h"
#include "engine/net/UrlPolicy.h"
#include "engine/platform/phone/UrlOpener.h"

#include <cstring>

using engine::UrlPolicy;

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

void CheckOpener(const std::string& url) {
    if (!engine::UrlOpener::Check(url).empty()) return;
    for (unsigned char c : url) FUZZ_CHECK(c > 0x20 && c < 0x7f && !std::strchr("\"'`$;|()\\<>{}!*", c));
    const std::string scheme = Lower(url.substr(0, url.find(':')));
    FUZZ_CHECK(scheme == "https" || scheme == "http" || scheme == "mailto");
}

void CheckNetwork(const std::string& url) {
    if (!UrlPolicy::Check(url).empty()) return;
    const std::string host = UrlPolicy::HostOf(url);
    FUZZ_CHECK(!host.empty());
    const std::string scheme = Lower(url.substr(0, url.find(':')));
    FUZZ_CHECK(scheme == "https" || (scheme == "http" && UrlPolicy::IsLoopbackHost(host)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const auto lines = spider::fuzz::Split(spider::fuzz::Text(data, size), '\n');
    const std::string from(lines[0]);
    const std::string to(lines.size() > 1 ? lines[1] : "");
    CheckOpener(from);
    CheckNetwork(from);
    CheckNetwork(to);
    if (UrlPolicy::CheckRedirect(from, to).empty()) {
        FUZZ_CHECK(UrlPolicy::Check(to).empty());
        const bool intoThisMachine = UrlPolicy::IsLoopbackHost(UrlPolicy::HostOf(to));
        FUZZ_CHECK(UrlPolicy::IsLoopbackHost(UrlPolicy::HostOf(from)) || !intoThisMachine);
    }
    if (lines.size() > 2) {
        const std::string_view header = lines[2];
        const std::size_t colon = std::min(header.find(':'), header.size());
        const std::string name(header.substr(0, colon));
        const std::string value(header.substr(std::min(colon + 1, header.size())));
        if (UrlPolicy::IsSafeHeader(name, value)) {
            FUZZ_CHECK(!name.empty() && name.find_first_of(" :\r\n") == std::string::npos);
            FUZZ_CHECK(value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
        }
    }
    return 0;
}
