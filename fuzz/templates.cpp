// A template as a pack delivers it: parsed, built under a canvas (with a
// sprite, a texture and a material to refer to) and drawn for one frame.
#include "FuzzSupport.h"
#include "FuzzWorld.h"
#include "engine/assets/Material.h"
#include "engine/scene/template/AssetResolver.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/UiTemplateTypes.h"

namespace {

engine::MemoryAssetResolver MakeAssets() {
    engine::MemoryAssetResolver assets;
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 4;
    texture->height = 4;
    texture->rgba.assign(4 * 4 * 4, 200);
    auto sprite = engine::Sprite::Create("s", texture);
    for (float& b : sprite->border) b = 1;
    assets.AddSprite(sprite);
    assets.AddTexture("t", texture);
    assets.AddMaterial(std::make_shared<engine::Material>("m.mat", "UI/Gray"));
    return assets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    engine::RegisterUiComponents();
    const auto parsed = engine::TemplateLoader::Parse(spider::fuzz::Text(data, size), "fuzz.prefab");
    if (!parsed) return 0;
    spider::fuzz::FuzzWorld scene;
    static engine::MemoryAssetResolver assets = MakeAssets();
    engine::TemplateLoader loader(&assets);
    loader.Instantiate(*parsed, scene.canvas->transform());
    scene.Frame();
    return 0;
}
