#pragma once
#include "themes/ThemeConfig.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/routine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

// The theme catalogue, the player's picks and applying them. For now the
// catalogue holds the first entry of each kind only, as the shipped tables
// name it, so a fresh record gets the defaults it will keep.
class ThemeHelper {
public:
    using Action = std::function<void()>;

    // Loads the pack of the selected table background, then the packs of the
    // catalogue's skins, card backs and card fronts that are on the device;
    // `callAction` follows (at once when none is).
    static void LoadDefaultBundles(Action callAction);
    // Fills the unset theme fields of the player record with the first
    // entries, then takes up the selected table background.
    static void Initialize();
    static void UpdatePlayBackground();
    static void UpdateThemePlayBackground();
    static void UpdatePlaySkin();
    // Something new for the player in the theme screen.
    static bool HadRedDot();
    static void ViewThemeScene(Action callAction);
    // The win animation with these card views: for now they fade out one by
    // one (0.15 s each, every 0.015 s) after a pause, without the path.
    static engine::Routine LevelCompletedAnimationRunning(engine::Transform* solitaire_board,
                                                         std::vector<engine::Handle<engine::Transform>> running_pokers);

    static const std::vector<ThemeConfig>& play_backgrounds();
    static const std::vector<ThemeConfig>& play_skins();
    static const std::vector<ThemeConfig>& poker_backgrounds();
    static const std::vector<ThemeConfig>& poker_fronts();
    // The current table-background picture and skin group.
    static inline engine::SpritePtr play_background_sprite;
    static inline std::string theme_skin_group;

private:
    // The entry named by `identifier`, else the first; null for an empty kind.
    static const ThemeConfig* Current(const std::vector<ThemeConfig>& kind, const std::string& identifier);
};
