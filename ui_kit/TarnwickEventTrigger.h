#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/DelayBehaviour.h"

#include <optional>

namespace Tarnwick::ScreenOrientations {

// One of the card handler's events; listeners get the pointer event.
using TarnwickTriggerEvent = engine::Event<engine::PointerEventData&>;

// A card's pointer handler: tells a tap from a drag. A drag counts once the
// pointer is more than 20 reference pixels (scaled to the window) from where
// the engine began it; a drag that never got that far ends as a tap. A press
// reports a tap or a drag, never both.
class TarnwickEventTrigger : public Helpers::DelayBehaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IPointerClickHandler,
                             public engine::IPointerDownHandler {
public:
    TarnwickTriggerEvent OnPointerClickEvent;
    TarnwickTriggerEvent OnStartDragEvent;
    TarnwickTriggerEvent OnEndDragEvent;
    TarnwickTriggerEvent OnDragEvent;

    bool draging = false;
    engine::Vector3 startPosition;
    // The movement since the engine began the drag, that report's included.
    engine::Vector2 dela;
    // The report of the drag being followed; none while no drag is open.
    std::optional<engine::PointerEventData> _PointerEventData;

    // In reference pixels of the 1080-wide screen.
    static constexpr float kDragDistance = 20.0f;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Takes the press itself, so a pressable parent (the table's board) does
    // not take it and swallow the tap.
    void OnPointerDown(engine::PointerEventData& eventData) override {}
    // A drag still open when the game returns is ended, so a card held
    // when the game was paused is put down.
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    void EndDrag(engine::PointerEventData& eventData);
    float DragDistance() const;

    // The engine reports the move that began a drag again as a drag.
    int beginFrame_ = -1;
};

}  // namespace Tarnwick::ScreenOrientations
