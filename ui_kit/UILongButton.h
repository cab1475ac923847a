#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/routine/Routine.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui_kit/IntEvent.h"

namespace Tarnwick::UI::UIs {

// Press and hold: a step every 0.2 s (onClickUpdate with 1, 2, ...) and
// onClick at the sixth (1.2 s held). Release or leaving ends the hold with
// onClickCancel, also after onClick.
class UILongButton : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
public:
    static constexpr float kStepSeconds = 0.2f;
    static constexpr int kSteps = 6;

    bool interactable = true;
    engine::Event<> onClick;
    engine::Event<> onClickStart;
    Types::IntEvent onClickUpdate;
    engine::Event<> onClickCancel;
    bool isRunning = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override { End(); }
    void OnPointerExit(engine::PointerEventData& eventData) override { End(); }

private:
    engine::Routine Hold();
    void End();
};

}  // namespace Tarnwick::UI::UIs
