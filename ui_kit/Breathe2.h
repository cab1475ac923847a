#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::Effects {

// An endless pulse: the uniform scale to `fudu` times `scale` and back,
// `duration` seconds each way.
class Breathe2 : public engine::Component {
public:
    float scale = 1;
    float duration = 0.5f;
    float fudu = 1.03f;

    void Awake() override;
};

}  // namespace Tarnwick::Effects
