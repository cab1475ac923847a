#pragma once
#include "framework/BaseScene.h"

#include <functional>

// The revival offer "resurrection_scene.prefab": go on with the game for a
// magic wand, or for a video when the player holds none. Nothing opens it yet.
class ResurrectionScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "resurrection_scene.prefab";
    static constexpr const char* kWandButton = "main_canvas/root/layout_buttons/button_booster_magic";
    static constexpr const char* kVideoButton = "main_canvas/root/layout_buttons/watch_video_button";
    static constexpr const char* kCloseButton = "main_canvas/root/title_background/close_button";

    // Binds the buttons, adding to the template's own handlers. call_back
    // hears once, as the popup closes: true when the player paid with a wand
    // or a watched video, false when the player declined.
    void StartResurrection(std::function<void(bool)> call_back);
};
