/*
 * Keeps one picture per name, loaded either from the player's data folder or through the asset
 * loader. Both adders store through Put only when loading gave a picture, so a failed load leaves
 * an earlier entry in place for GetSprite.
 */
#include "themes/ThemeSpriteHelper.h"

#include "framework/LoaderHelper.h"

#include "engine/assets/PictureAssets.h"
#include "engine/platform/Application.h"
#include "engine/storage/Files.h"

namespace Spider::Helper {

void ThemeSpriteHelper::Put(const std::string& name, engine::SpritePtr sprite) {
    // Replacing in place keeps names unique, which GetSprite relies on, as it returns the first
    // match.
    for (auto& [cached, picture] : caches) {
        if (cached != name) continue;
        picture = std::move(sprite);
        return;
    }
    caches.emplace_back(name, std::move(sprite));
}

void ThemeSpriteHelper::AddPersonalSprite(const std::string& name, engine::SpritePtr) {
    if (engine::SpritePtr picture = GetPresonalPicture(name)) Put(name, std::move(picture));
}

void ThemeSpriteHelper::AddSprite(const std::string& name) {
    if (auto picture = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Sprite>(name)) Put(name, std::move(picture));
}

engine::SpritePtr ThemeSpriteHelper::GetSprite(const std::string& name) const {
    for (const auto& [cached, picture] : caches)
        if (cached == name) return picture;
    return nullptr;
}

engine::SpritePtr ThemeSpriteHelper::GetPresonalPicture(const std::string& pictureName) {
    // Only a plain file name of the data folder itself.
    if (pictureName.empty() || pictureName.find_first_of("/\\") != std::string::npos || pictureName == "." ||
        pictureName == "..")
        return nullptr;
    const std::string path = engine::Application::persistentDataPath() + "/" + pictureName;
    if (!engine::Files::Exists(path)) return nullptr;
    // The file can still vanish after the Exists test, so a failed read also ends in no picture.
    auto bytes = engine::Files::ReadBytes(path);
    if (!bytes) return nullptr;
    engine::AssetData data;
    data.path = pictureName;
    data.bytes = std::move(*bytes);
    return engine::PictureAssets::DecodeSprite(data);
}

}  // namespace Spider::Helper
