#include "framework/LoaderAssets.h"

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "framework/assets/AssetFixture.h"

namespace {

using spider::testing::AssetFixture;
using Tarnwick::Helpers::LoaderAssets;

// A font a template names is registered from the packs with the current
// World's font library, once; a name without a font keeps the default face.
TEST_F(AssetFixture, AFontATemplateNamesIsRegisteredFromThePacks) {
    engine::World world;
    engine::FontLibrary& fonts = engine::UiSystem::Of(world).fonts();
    LoaderAssets& assets = LoaderAssets::Shared();
    EXPECT_EQ(assets.FontName("Body.ttf"), "Body.ttf");
    EXPECT_FALSE(fonts.Has("Body.ttf"));  // no pack holds it yet

    LoadPack("local.assetbundle", {{"Assets/Builds/local/fonts/Body.ttf", "OTTO body"},
                                   {"Assets/Builds/local/fonts/Title.ttf", "OTTO title"}});
    EXPECT_EQ(assets.FontName("Title.ttf"), "Title.ttf");
    EXPECT_TRUE(fonts.Has("Title.ttf"));
    // A name looked for once is not looked for again in the same library.
    assets.FontName("Body.ttf");
    EXPECT_FALSE(fonts.Has("Body.ttf"));

    // Another World's library is a fresh start.
    engine::World next;
    EXPECT_EQ(assets.FontName("Body.ttf"), "Body.ttf");
    EXPECT_TRUE(engine::UiSystem::Of(next).fonts().Has("Body.ttf"));
}

}  // namespace
