#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/routine/Routine.h"
#include "engine/ui/canvas/MaterialPtr.h"
#include "engine/ui/events/EventHandlers.h"

namespace Tarnwick::UI::UIs {

// A wave from the press point, drawn by the image's own "Effects/Wave"
// material through its "_Color", "_Radius" and "_Point": the radius grows
// while held and races out for a second after the release.
class MaterialButton : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    static constexpr const char* kShader = "Effects/Wave";
    // Held for long the radius would overflow; past any screen it shows nothing more.
    static constexpr float kMaxRadius = 100000;

    engine::Vector2 point;
    engine::MaterialPtr mat;
    float radius = 0;
    bool isUp = false;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    engine::Routine Grow();
    engine::Routine Fast();
    void SetRadius(float r);
};

}  // namespace Tarnwick::UI::UIs
