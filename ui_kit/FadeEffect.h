#pragma once
#include "engine/scene/Component.h"

// An endless fade of the object's canvas group: to half opacity in 1 s and
// back in 1 s. Without a group on the object it does nothing.
class FadeEffect : public engine::Component {
public:
    static constexpr float kSeconds = 1;

    void Awake() override;
};
