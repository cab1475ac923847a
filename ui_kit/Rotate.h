#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::Effects {

// A constant clockwise spin about the local z axis, `speed` degrees a second
// of game time.
class Rotate : public engine::Component {
public:
    float speed = 200;

    void Update() override;
};

}  // namespace Tarnwick::Effects
