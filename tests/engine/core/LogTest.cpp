#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::Log;

namespace {

TEST(LogTest, PrintableEscapesWhatWouldDriveATerminal) {
    struct Case {
        std::string in, want;
    };
    const Case cases[] = {
        {"plain text, 100 % done", "plain text, 100 % done"},
        {"title \x1b]0;owned\x07 set", "title \\x1b]0;owned\\x07 set"},
        {"clear \x1b[2J", "clear \\x1b[2J"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"line\nbreak\rtab\t", "line\\x0abreak\\x0dtab\\x09"},
        {"del\x7f", "del\\x7f"},
        {"caf\xc3\xa9 \xe2\x99\xa0 \xf0\x9f\x82\xa1", "caf\xc3\xa9 \xe2\x99\xa0 \xf0\x9f\x82\xa1"},  // UTF-8 stays
        {"c1 \xc2\x9b" "2J", "c1 \\xc2\\x9b2J"},  // the one-character CSI, as UTF-8
        {"raw \x9b" "2J", "raw \\x9b2J"},         // ... and as a lone byte
        {"cut \xe2\x99", "cut \\xe2\\x99"},
        {"\xef\xbf\xbd kept", "\xef\xbf\xbd kept"},  // a real replacement character is text
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Printable(c.in), c.want) << c.want;
}

}  // namespace
