#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui_kit/PointerDataEvent.h"

namespace Tarnwick::UI::UIs {

// Republishes the pointer events of its object. Leaving the object raises
// the up event too; there is no exit event of its own.
class UIPointerHandler : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerClickHandler {
public:
    Types::PointerDataEvent onPointerDown;
    Types::PointerDataEvent onPointerEnter;
    Types::PointerDataEvent onPointerUp;
    Types::PointerDataEvent onPointerClick;

    void OnPointerDown(engine::PointerEventData& eventData) override { onPointerDown.Raise(eventData); }
    void OnPointerEnter(engine::PointerEventData& eventData) override { onPointerEnter.Raise(eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { onPointerUp.Raise(eventData); }
    void OnPointerExit(engine::PointerEventData& eventData) override { onPointerUp.Raise(eventData); }
    void OnPointerClick(engine::PointerEventData& eventData) override { onPointerClick.Raise(eventData); }
};

}  // namespace Tarnwick::UI::UIs
