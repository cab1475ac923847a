#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Tarnwick::ScenesManager {
class BaseScene;
}

namespace Tarnwick::Effects::UIs {

// A panel that slides with its screen: at `showPosition` while the screen is
// usable ("Opened", "Showed"), at `hidePosition` otherwise, 0.4 s each move.
class LocalMoveInScene : public engine::Component {
public:
    static constexpr float kSeconds = 0.4f;

    engine::Vector2 hidePosition;
    engine::Vector2 showPosition;

    void Awake() override;

private:
    void OnSceneEvent(const std::string& state);
    engine::Tween move_;
};

}  // namespace Tarnwick::Effects::UIs
