/*
 * Opens the packs of one folder and answers asset lookups by asking them in file-name order; the
 * first pack that has the name wins. Fonts take another path: their bytes are registered with the
 * shared font library, and callers go on using the name.
 */
#include "app/ShippedAssets.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/Font.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildInfo.h"
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>

namespace spider::app {
namespace {

std::vector<std::filesystem::path> PackFiles(const std::string& packFolder) {
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(packFolder, ec))
        if (entry.path().extension() == ".assetbundle") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes it repeatable which pack wins when two hold
    // the same name.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string ShippedAssets::ShippedFolder() {
    return engine::Application::ShippedFolder(engine::Application::ProgramFolder()) + "/" +
           engine::BuildInfo::kPackRoot;
}

bool ShippedAssets::Found(const std::string& packFolder) { return !PackFiles(packFolder).empty(); }

ShippedAssets::ShippedAssets(const std::string& packFolder, engine::FontLibrary& fonts) : fonts_(fonts) {
    for (const auto& f : PackFiles(packFolder)) {
        if (auto pack = engine::AssetPack::LoadFromFile(f.string())) packs_.push_back(std::move(pack));
        else engine::Log::Warning("pack " + f.string() + " does not load; skipped");
    }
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

std::shared_ptr<engine::Material> ShippedAssets::FindMaterial(const std::string& name) {
    for (auto& pack : packs_)
        if (auto m = pack->LoadAsset<engine::Material>(name)) return m;
    return nullptr;
}

engine::TemplatePtr ShippedAssets::FindTemplate(const std::string& name) {
    for (auto& pack : packs_)
        if (auto t = pack->LoadAsset<engine::Template>(name)) return t;
    return nullptr;
}

std::string ShippedAssets::FontName(const std::string& name) {
    // The order of the tests matters: a name is marked as tried once the library is known to lack
    // it, and the insert then lets the packs be searched a single time, even if that fails.
    if (!name.empty() && !fonts_.Has(name) && fontsTried_.insert(name).second) {
        for (auto& pack : packs_) {
            auto font = pack->LoadAsset<engine::Font>(name);
            // A font that does not register leaves the search running, so a later pack can still
            // supply it.
            if (font && fonts_.Register(name, font->bytes())) break;
        }
    }
    return name;
}

}  // namespace spider::app
