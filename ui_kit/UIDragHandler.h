#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui_kit/PointerDataEvent.h"

namespace Tarnwick::UI::UIs {

// Passes the begin-drag and drag reports of its object on to listeners.
class UIDragHandler : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    Types::PointerDataEvent onDrag;
    Types::PointerDataEvent onBeginDrag;

    void OnBeginDrag(engine::PointerEventData& eventData) override { onBeginDrag.Raise(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { onDrag.Raise(eventData); }
};

}  // namespace Tarnwick::UI::UIs
