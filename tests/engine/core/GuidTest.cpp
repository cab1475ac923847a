/*
 * Checks the text form of generated GUIDs, their dependence on the random generator's seed, and
 * which strings IsValid accepts. NewGuid draws from the generator it is given, or from the global
 * one when called without an argument, so equal seeds must give equal GUIDs.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

// The 36 characters are 32 hex digits and four dashes. Index 14 starts the third group and holds
// the version, 4. Index 19 starts the fourth group, whose top two bits are fixed to 10, leaving
// only 8, 9, a or b.
TEST(GuidTest, FormVersionAndVariant) {
    Random random(42);
    for (int i = 0; i < 200; ++i) {
        const std::string g = Guid::NewGuid(random);
        ASSERT_EQ(g.size(), 36u);
        EXPECT_TRUE(Guid::IsValid(g)) << g;
        EXPECT_EQ(g.find_first_not_of("0123456789abcdef-"), std::string::npos) << g;
        EXPECT_EQ(g[14], '4') << g;
        EXPECT_NE(std::string_view("89ab").find(g[19]), std::string_view::npos) << g;
    }
}

TEST(GuidTest, SeededGeneratorRepeatsAndValuesDiffer) {
    Random a(7);
    Random b(7);
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string g = Guid::NewGuid(a);
        EXPECT_EQ(g, Guid::NewGuid(b));
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 1000u);
    Random one(1);
    Random two(2);
    EXPECT_NE(Guid::NewGuid(one), Guid::NewGuid(two));
}

TEST(GuidTest, GlobalGeneratorFollowsItsSeed) {
    Random::Global().Seed(99);
    const std::string first = Guid::NewGuid();
    Random::Global().Seed(99);
    EXPECT_EQ(Guid::NewGuid(), first);
    Random reference(99);
    EXPECT_EQ(first, Guid::NewGuid(reference));
}

// Only the form counts: upper case, another version digit and all zeros pass. The row with a
// doubled dash has the right length, so it fails on dash positions alone.
TEST(GuidTest, IsValidTable) {
    const std::pair<std::string_view, bool> cases[] = {
        {"3f2504e0-4f89-41d3-9a0c-0305e82c3301", true},
        {"3F2504E0-4F89-11D3-9A0C-0305E82C3301", true},
        {"00000000-0000-0000-0000-000000000000", true},
        {"", false},
        {"3f2504e04f8941d39a0c0305e82c3301", false},
        {"{3f2504e0-4f89-41d3-9a0c-0305e82c3301}", false},
        {"3f2504e0-4f89-41d3-9a0c-0305e82c330", false},
        {"3f2504e0-4f89-41d3-9a0c-0305e82c33011", false},
        {"3f2504e0-4f8941d3-9a0c--0305e82c3301", false},
        {"3f2504g0-4f89-41d3-9a0c-0305e82c3301", false},
        {"3f2504e0_4f89_41d3_9a0c_0305e82c3301", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(Guid::IsValid(text), valid) << text;
}

}  // namespace
}  // namespace engine
