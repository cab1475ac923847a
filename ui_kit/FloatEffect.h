#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::Effects {

// An endless float: the local y rises by `localPosition_y` and comes back,
// `duration` seconds each way, from where the object stands when it starts.
class FloatEffect : public engine::Component {
public:
    float localPosition_y = 10;
    float duration = 0.5f;

    void Start() override;
};

}  // namespace Tarnwick::Effects
