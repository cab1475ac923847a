#pragma once
#include "progression/Direction.h"

#include "engine/core/Vector3.h"

#include <functional>
#include <string>

namespace engine {
class Button;
}

// The first-run tutorial popup and the single-button coach mark.
class TutorialHelper {
public:
    using Action = std::function<void()>;

    // For now the sequence goes straight on: the tutorial screen is not
    // there yet, and IsFirstOpen stays set until it has been shown.
    static void ViewTutorialSceneDelay(Action callAction);
    // For now no mask is shown; the action (when given) runs at once.
    static void StartButtonTutorial(engine::Button* tutorial_button, const std::string& message,
                                    engine::Vector3 dialog_position, Direction direction,
                                    engine::Vector3 arrow_offset_position, Action callAction,
                                    const std::string& base_tutorial_prefab);
};
