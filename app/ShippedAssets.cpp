#include "app/ShippedAssets.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/Font.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/sdl/TtfFontLibrary.h"

#include <algorithm>
#include <filesystem>

namespace spider::app {

ShippedAssets::ShippedAssets(const std::string& packFolder, engine::TtfFontLibrary& fonts) : fonts_(fonts) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(packFolder, ec))
        if (entry.path().extension() == ".assetbundle") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        if (auto pack = engine::AssetPack::LoadFromFile(f.string())) packs_.push_back(std::move(pack));
        else engine::Log::Warning("pack " + f.string() + " does not load; skipped");
    }
    // Without packs the game shows an empty screen: say where it looked.
    if (packs_.empty()) engine::Log::Error("no shipped packs in " + packFolder);
}

ShippedAssets::~ShippedAssets() = default;

engine::SpritePtr ShippedAssets::FindSprite(const std::string& name) {
    for (auto& pack : packs_)
        if (auto s = pack->LoadAsset<engine::Sprite>(name)) return s;
    return nullptr;
}

engine::TexturePtr ShippedAssets::FindTexture(const std::string& name) {
    for (auto& pack : packs_)
        if (auto t = pack->LoadAsset<engine::Texture>(name)) return t;
    return nullptr;
}

engine::MaterialPtr ShippedAssets::FindMaterial(const std::string& name) {
    for (auto& pack : packs_)
        if (auto m = pack->LoadAsset<engine::Material>(name)) return m;
    return nullptr;
}

std::shared_ptr<engine::Template> ShippedAssets::FindTemplate(const std::string& name) {
    for (auto& pack : packs_)
        if (auto t = pack->LoadAsset<engine::Template>(name)) return t;
    return nullptr;
}

std::string ShippedAssets::FontName(const std::string& name) {
    if (!name.empty() && !fonts_.HasFont(name) && fontsTried_.insert(name).second) {
        for (auto& pack : packs_) {
            auto font = pack->LoadAsset<engine::Font>(name);
            if (font && fonts_.RegisterFont(name, font->bytes())) break;
        }
    }
    return name;
}

}  // namespace spider::app
