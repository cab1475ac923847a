#pragma once
#include "engine/core/Event.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace Tarnwick::UI::UIs {

// A scroll view that reports the end of each drag by hand.
class DefaultScrollRect : public engine::ScrollRect {
public:
    engine::Event<> hand_drag_end;

    void OnEndDrag(engine::PointerEventData& eventData) override {
        ScrollRect::OnEndDrag(eventData);
        hand_drag_end.Raise();
    }
};

}  // namespace Tarnwick::UI::UIs
