#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/routine/Routine.h"
#include "engine/ui/events/EventHandlers.h"

namespace Tarnwick::UI::UIs {

// Auto-repeat: a tap raises onClick once; holding raises it every `interval`
// seconds, and once more with the click that ends the press. Each raise
// pulses the object.
class UIRepeatButton : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerClickHandler {
public:
    engine::Event<> onClick;
    float interval = 0.1f;
    bool Repeat = true;

    // Switching it off ends a running repetition.
    void SetRepeatButton(bool repeat);

    void OnEnable() override { Cancel(); }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override { Cancel(); }
    void OnPointerExit(engine::PointerEventData& eventData) override { Cancel(); }
    void OnPointerClick(engine::PointerEventData& eventData) override { Repeating(); }

private:
    engine::Routine Repetition();
    void Repeating();
    void Cancel();
    engine::RoutineHandle repetition_;
};

}  // namespace Tarnwick::UI::UIs
