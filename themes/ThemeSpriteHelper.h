#pragma once
#include "framework/SingletonClass.h"

#include "engine/render/Sprite.h"

#include <string>
#include <utility>
#include <vector>

namespace Spider::Helper {

// A name-keyed picture cache; the table finds the player's own card-back
// picture here ("PersoanalPokerPicture.png").
class ThemeSpriteHelper : public Tarnwick::Helpers::SingletonClass<ThemeSpriteHelper> {
public:
    // Caches the personal picture file `name` of the data folder, replacing an
    // older entry; nothing when there is no such file. `sprite` is not used.
    void AddPersonalSprite(const std::string& name, engine::SpritePtr sprite = nullptr);
    // Caches the picture of that asset name when it is found.
    void AddSprite(const std::string& name);
    // The picture cached under `name`, or none.
    engine::SpritePtr GetSprite(const std::string& name) const;
    // The picture file of that name in the data folder, or none.
    static engine::SpritePtr GetPresonalPicture(const std::string& pictureName);

private:
    void Put(const std::string& name, engine::SpritePtr sprite);

    std::vector<std::pair<std::string, engine::SpritePtr>> caches;  // in insertion order
};

}  // namespace Spider::Helper
