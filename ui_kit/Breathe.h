#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::Effects {

// An endless squash-and-stretch: x to 0.95 with y to 1.05 of `scale`, then
// the other way, then back, `duration` seconds each.
class Breathe : public engine::Component {
public:
    float scale = 1;
    float duration = 0.5f;

    void Awake() override;
};

}  // namespace Tarnwick::Effects
