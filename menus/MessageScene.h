#pragma once
#include "framework/BaseScene.h"

#include <functional>
#include <string>

// The generic confirm dialog. It never closes itself: the opener closes it in
// the callback, before acting on the answer.
class MessageScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "message_scene.prefab";
    static constexpr const char* kCancelTemplateName = "message_cancel_scene.prefab";

    // Title, message and confirm label (the close button's label stays
    // empty); "sure_button" answers true, either close button false.
    void StartMessage(const std::string& title_content, const std::string& message_content,
                      const std::string& sure_button_content, std::function<void(bool)> callAction);
};
