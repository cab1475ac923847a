/*
 * Checks the rules that decide which URLs may be requested, where a redirect may lead and which
 * headers may be sent. The two URL checks return a text that is empty when the URL is allowed and
 * otherwise gives the reason, so the tables compare emptiness with the expected verdict.
 */
#include "engine/net/UrlPolicy.h"

#include <gtest/gtest.h>

using engine::UrlPolicy;

namespace {

TEST(UrlPolicy, HttpsAnywherePlainHttpOnlyToThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://cdn.example.com/1.0/Vospel-GooglePlay/common.assetbundle", true},
        {"HTTPS://CDN.EXAMPLE.COM/x", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.1.2.3/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://example.com/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://10.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/x", false},
        {"gopher://127.0.0.1/x", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://:443/x", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"", false},
        {"not a url", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(UrlPolicy::Check(url).empty(), allowed) << url << ": " << UrlPolicy::Check(url);
    }
}

TEST(UrlPolicy, RemoteServersCannotRedirectToThisMachine) {
    // Direction matters: a local server may send the client out over https, but a remote one may
    // not send it to this machine, even over https. The last row fails for its plain http target
    // alone.
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {
        {"https://cdn.example.com/a", "https://files.example.com/b", true},
        {"http://127.0.0.1:8080/a", "http://localhost:8080/b", true},
        {"http://127.0.0.1:8080/a", "https://files.example.com/b", true},
        {"https://cdn.example.com/a", "http://127.0.0.1:8080/admin", false},
        {"https://cdn.example.com/a", "https://localhost/x", false},
        {"https://cdn.example.com/a", "file:///etc/passwd", false},
        {"https://cdn.example.com/a", "http://files.example.com/b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlPolicy::CheckRedirect(c.from, c.to).empty(), c.allowed) << c.from << " -> " << c.to;
}

TEST(UrlPolicy, HeadersCannotCarryLineBreaks) {
    EXPECT_TRUE(UrlPolicy::IsSafeHeader("___tag", ""));
    EXPECT_TRUE(UrlPolicy::IsSafeHeader("X-Name", "any value: with colons"));
    EXPECT_FALSE(UrlPolicy::IsSafeHeader("X", "a\r\nB: c"));
    EXPECT_FALSE(UrlPolicy::IsSafeHeader("X", "a\nb"));
    // The explicit length keeps the zero byte inside the string, where a plain literal would end
    // at a.
    EXPECT_FALSE(UrlPolicy::IsSafeHeader("X", std::string("a\0b", 3)));
    EXPECT_FALSE(UrlPolicy::IsSafeHeader("Bad Name", "x"));
    EXPECT_FALSE(UrlPolicy::IsSafeHeader("Bad:Name", "x"));
    // An empty value is allowed, as the first check shows, but an empty name is not.
    EXPECT_FALSE(UrlPolicy::IsSafeHeader("", "x"));
}

}  // namespace
