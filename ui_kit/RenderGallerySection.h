#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace Tarnwick::UI::UIs {

// The widget gallery's part on cameras and pictures. Its "stage" (the
// cameras, a spinning card on the first camera's canvas, a spinning pinwheel
// every stage camera sees) leaves the interface for a place of its own in the
// world, so its cameras see it in world units whatever the screen's size, and
// far from what the screen's cameras show; it goes with the section.
class RenderGallerySection : public engine::Component {
public:
    static constexpr const char* StagePath = "stage";
    static constexpr const char* PinwheelPath = "stage/pinwheel";
    static constexpr engine::Vector3 StagePosition{-100000, -100000, 0};

    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::GameObject> stage_;
};

}  // namespace Tarnwick::UI::UIs
