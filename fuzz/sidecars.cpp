// A picture's sidecar (".png.meta.json"): a sprite always comes out, with
// borders and a pivot that are finite and borders that are not negative,
// and sliced and tiled images of it draw.
#include "FuzzSupport.h"
#include "FuzzWorld.h"
#include "engine/assets/PictureAssets.h"
#include "engine/ui/canvas/Image.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 8;
    texture->height = 4;
    texture->rgba.assign(8 * 4 * 4, 255);

    engine::AssetData asset;
    asset.path = "ui/panel.png";
    asset.texture = [&] { return texture; };
    asset.readEntry = [&](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
        if (path != "ui/panel.png.meta.json") return std::nullopt;
        return std::vector<std::uint8_t>(data, data + size);
    };
    auto sprite = engine::PictureAssets::DecodeSprite(asset);
    FUZZ_CHECK(sprite != nullptr);
    for (float b : sprite->border) FUZZ_CHECK(std::isfinite(b) && b >= 0);
    FUZZ_CHECK(std::isfinite(sprite->pivot.x) && std::isfinite(sprite->pivot.y));

    spider::fuzz::FuzzWorld scene;
    for (auto type : {engine::Image::Type::Sliced, engine::Image::Type::Tiled}) {
        auto* go = engine::GameObject::CreateUI("panel");
        go->transform()->SetParent(scene.canvas->transform(), false);
        go->rectTransform()->SetSizeDelta({100, 50});
        auto* image = go->AddComponent<engine::Image>();
        image->SetType(type);
        image->SetSprite(sprite);
    }
    scene.Frame();
    return 0;
}
