/*
 * Checks percent-escaping of text for use inside a URI by comparing a table of inputs with the
 * exact escaped strings.
 */
#include "engine/core/Uri.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(UriTest, EscapeDataStringKeepsUnreservedAndEscapesEveryOtherUtf8Byte) {
    using namespace std::string_literals;
    // Escaping goes byte by byte with upper-case hex digits, so the two bytes of é become %C3%A9,
    // and a lone 0xFF, which is not UTF-8, still becomes %FF.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Spider feedback", "Spider%20feedback"},
        {"a+b&c=d?e#f/g:h@i;j,k", "a%2Bb%26c%3Dd%3Fe%23f%2Fg%3Ah%40i%3Bj%2Ck"},
        {"!*'()[]$", "%21%2A%27%28%29%5B%5D%24"},
        {"100%", "100%25"},
        {"line 1\r\nline 2\t", "line%201%0D%0Aline%202%09"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD \xF0\x9F\x98\x80", "caf%C3%A9%20%E2%82%AC%20%E4%B8%AD%20%F0%9F%98%80"},
        {"nul\0byte"s, "nul%00byte"},
        {"\x7F\xFF", "%7F%FF"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Uri::EscapeDataString(text), escaped) << text;
}
