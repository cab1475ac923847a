#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/routine/Routine.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Tarnwick::UI::UIs {

// Shows one of its children at a time, the next every `duration` seconds.
class Marquee : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> childs;
    float duration = 0.2f;
    int show_dex = 0;

    // Lists the children, shows the next one, and then the next at once and
    // every `duration` seconds while it is active.
    void Start() override;
    void OnEnable() override;
    // Advances show_dex (wrapping) and shows only that child.
    void ShowChild();

private:
    engine::Routine Cycle();
    bool started_ = false;
};

}  // namespace Tarnwick::UI::UIs
