/*
 * Pins how a requested name is matched to an entry of a pack. The index is built once from a list
 * of entry paths, and each name is then resolved to the entry's path in its original spelling, or
 * to null. Names without a folder may match a file name anywhere, while names with one must match
 * a full path. The path helpers are checked on their own.
 */
#include "engine/assets/PackIndex.h"

#include <gtest/gtest.h>

using engine::PackIndex;

namespace {

TEST(PackIndex, LookupRules) {
    // The order of this list is part of the test: "a/x" finds a/x.txt only because it stands
    // before a/x.json.
    const PackIndex index({
        "Assets/Builds/themes/poker_fronts/Suit_1/black_poker_1.png",
        "assets/builds/config/theme_skins.csv",
        "play_scene.prefab",
        "a/dup.png",
        "b/dup.png",
        "a/x.txt",
        "a/x.json",
        "noext",
        "ui/icon.png",
        "ui/icon.png.meta.json",
        "v1.2/readme",
    });
    struct Case {
        const char* name;
        const char* expected;  // null: not found
    };
    const Case cases[] = {
        // full path, any case, with or without extension
        {"Assets/Builds/themes/poker_fronts/Suit_1/black_poker_1.png", "Assets/Builds/themes/poker_fronts/Suit_1/black_poker_1.png"},
        {"assets/builds/themes/poker_fronts/suit_1/black_poker_1.png", "Assets/Builds/themes/poker_fronts/Suit_1/black_poker_1.png"},
        {"ASSETS/BUILDS/CONFIG/THEME_SKINS.CSV", "assets/builds/config/theme_skins.csv"},
        {"assets/builds/config/theme_skins", "assets/builds/config/theme_skins.csv"},
        {"play_scene", "play_scene.prefab"},
        // bare file name, with or without extension
        {"black_poker_1.png", "Assets/Builds/themes/poker_fronts/Suit_1/black_poker_1.png"},
        {"BLACK_POKER_1", "Assets/Builds/themes/poker_fronts/Suit_1/black_poker_1.png"},
        {"theme_skins.csv", "assets/builds/config/theme_skins.csv"},
        // first entry in pack order wins a shared name
        {"dup.png", "a/dup.png"},
        {"a/x", "a/x.txt"},
        {"x", "a/x.txt"},
        {"a/x.json", "a/x.json"},
        {"noext", "noext"},
        {"icon", "ui/icon.png"},
        {"icon.png.meta.json", "ui/icon.png.meta.json"},
        // the extension is only the last part's
        {"v1.2/readme", "v1.2/readme"},
        {"v1", nullptr},
        // a name with folders must match a full path; wrong extension or folder misses
        {"c/dup.png", nullptr},
        {"suit_1/black_poker_1.png", nullptr},
        {"theme_skins.json", nullptr},
        {"assets/builds/config/theme_skins.json", nullptr},
        {"", nullptr},
        {"/play_scene.prefab", nullptr},
    };
    for (const auto& c : cases) {
        const std::string* found = index.Resolve(c.name);
        if (c.expected) {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(*found, c.expected) << c.name;
        } else {
            // The message is evaluated only when the check fails, and then the pointer is not
            // null, so dereferencing it here is sound.
            EXPECT_EQ(found, nullptr) << c.name << " -> " << *found;
        }
    }
}

// Only the last dot of the last path part starts an extension, so "x.tar.gz" loses just ".gz", and
// a leading dot as in ".hidden" starts none.
TEST(PackIndex, PathHelpers) {
    EXPECT_EQ(PackIndex::WithoutExtension("a/b.c/d.png"), "a/b.c/d");
    EXPECT_EQ(PackIndex::WithoutExtension("a/b.c/d"), "a/b.c/d");
    EXPECT_EQ(PackIndex::WithoutExtension("x.tar.gz"), "x.tar");
    EXPECT_EQ(PackIndex::WithoutExtension(".hidden"), ".hidden");
    EXPECT_EQ(PackIndex::FileName("a/b/c.png"), "c.png");
    EXPECT_EQ(PackIndex::FileName("c.png"), "c.png");
}

}  // namespace
