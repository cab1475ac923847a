#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/canvas/EmptyGraphic.h"

#include <vector>

namespace Tarnwick::UI::UIs {

// An invisible graphic that catches the pointer only where one of its direct
// children's graphics lies (and is a pointer target), so presses pass through
// the gaps between its children.
class UIRaycasts : public engine::EmptyGraphic {
public:
    std::vector<engine::Handle<engine::Graphic>> graphics;  // collected when it is created

    void Awake() override;
    bool Raycast(engine::Vector2 screenPoint, engine::Camera* eventCamera) override;
};

}  // namespace Tarnwick::UI::UIs
