#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Effects {

// An endless glide from `startPosition` to `endPosition` (local, 1 s) while
// the pictures on the object and below fade in over the first half and out
// over the second. Pictures are the UI graphics: this engine's sprites.
class LoopMoveEffect : public engine::Component {
public:
    static constexpr float kMoveSeconds = 1;
    static constexpr float kFadeSeconds = 0.5f;

    engine::Vector2 startPosition;
    engine::Vector2 endPosition;

    void Awake() override;
};

}  // namespace Tarnwick::Effects
