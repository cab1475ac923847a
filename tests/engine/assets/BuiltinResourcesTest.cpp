/*
 * Exercises asset lookup in a plain folder on disk by path without extension, in any letter case.
 * The static path rule is tried on bare strings and needs no files. The other tests point a
 * resources object at a temporary folder, or at one that does not exist, where a lookup gives null
 * and the listing is empty.
 */
#include "engine/assets/BuiltinResources.h"
#include "engine/render/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/storage/Files.h"

#include "PackTestData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using engine::BuiltinResources;
using engine::Files;
using engine::TextAsset;

namespace {

TEST(BuiltinResources, ResourcePathRules) {
    // The two names with the folder twice pin the order of the rule: a "/Resources/" with slashes
    // on both sides counts before a leading "Resources/", and the first such match wins.
    const std::pair<const char*, const char*> cases[] = {
        {"a/Resources/ui/icon.png", "ui/icon"},
        {"Resources/ui/icon.png", "ui/icon"},
        {"ui/icon.png", "ui/icon"},
        {"builds_local", "builds_local"},
        {"x/Resources/y/Resources/z.txt", "y/Resources/z"},
        {"Resources/a/Resources/b.txt", "b"},
        {"resources/ui/icon.png", "resources/ui/icon"},  // the rule is case-sensitive
        {"v1.2/notes", "v1.2/notes"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(BuiltinResources::ResourcePathFor(name), expected) << name;
}

TEST(BuiltinResources, LoadsByPathWithoutExtensionAndPicksTheFittingKind) {
    spider::test::TempFolder dir;
    const std::string root = dir / "Resources";
    Files::ReplaceWhole(root + "/builds_local.txt", std::string("Vospel-GooglePlay/local.assetbundle\n"));
    Files::ReplaceWhole(root + "/ui/Icon.png", *engine::ImageCodec::EncodePng(spider::test::SmallImage()));
    Files::ReplaceWhole(root + "/ui/icon.txt", std::string("the icon's note"));
    Files::ReplaceWhole(dir / "outside.txt", std::string("secret"));

    BuiltinResources resources(root);
    EXPECT_EQ(resources.Load<TextAsset>("builds_local")->text(), "Vospel-GooglePlay/local.assetbundle\n");
    EXPECT_EQ(resources.Load<TextAsset>("BUILDS_LOCAL")->text(), "Vospel-GooglePlay/local.assetbundle\n");
    EXPECT_EQ(resources.Load<TextAsset>("ui/icon")->text(), "the icon's note");
    auto sprite = resources.Load<engine::Sprite>("ui/icon");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "Icon");
    EXPECT_EQ(resources.Load<TextAsset>("ui/icon.txt")->text(), "the icon's note");

    // The file outside.txt does exist one level above the root, so these misses show that paths
    // cannot climb out of it. The bare "icon" misses because the folder is part of the path.
    for (const char* name : {"missing", "../outside", "ui/../../outside", "/etc/passwd", "icon"}) {
        EXPECT_EQ(resources.Load<TextAsset>(name), nullptr) << name;
    }
    EXPECT_EQ(resources.GetAllAssetNames(), (std::vector<std::string>{"builds_local.txt", "ui/Icon.png", "ui/icon.txt"}));
}

TEST(BuiltinResources, MissingFolderIsEmpty) {
    BuiltinResources resources("/no/such/folder");
    EXPECT_TRUE(resources.GetAllAssetNames().empty());
    EXPECT_EQ(resources.Load<TextAsset>("builds_local"), nullptr);
}

}  // namespace
