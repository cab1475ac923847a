#include "framework/LoaderAssetResolver.h"

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "framework/assets/AssetFixture.h"

namespace {

using spider::testing::AssetFixture;
using Tarnwick::Helpers::LoaderAssetResolver;

// A font a template names is registered from the packs with the current
// World's font library; a name without a font keeps the default face.
TEST_F(AssetFixture, AFontATemplateNamesIsRegisteredFromThePacks) {
    engine::World world;
    engine::FontLibrary& fonts = engine::UiSystem::Of(world).fonts();
    LoaderAssetResolver assets;
    EXPECT_EQ(assets.FontName("Body.ttf"), "Body.ttf");
    EXPECT_FALSE(fonts.Has("Body.ttf"));  // no pack holds it yet

    LoadPack("local.assetbundle", {{"Assets/Builds/local/fonts/Body.ttf", "OTTO body"}});
    EXPECT_EQ(assets.FontName("Body.ttf"), "Body.ttf");
    EXPECT_TRUE(fonts.Has("Body.ttf"));

    // Another World has a library of its own.
    engine::World next;
    assets.FontName("Body.ttf");
    EXPECT_TRUE(engine::UiSystem::Of(next).fonts().Has("Body.ttf"));
}

}  // namespace
