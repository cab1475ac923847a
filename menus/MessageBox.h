#pragma once
#include "framework/BaseScene.h"
#include "themes/Theme.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

namespace Spider::Scenes {

// The older dialog box ("MessageBox_VerticalScene.prefab") with its panels.
class MessageBox : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "MessageBox_VerticalScene.prefab";
    using Action = std::function<void()>;

    // The new-theme panel announcing `theme`. For now there is no panel to
    // answer: the box closes at once, as its OK button would, and with
    // NeedSend the waiting timed action is released, so nothing stays blocked.
    MessageBox* OnStartNewTheme(std::shared_ptr<Spider::Theme> theme, bool NeedSend, engine::GameObject* go,
                                Action callAction, Action end_action);

    std::shared_ptr<Spider::Theme> theme;
};

}  // namespace Spider::Scenes
