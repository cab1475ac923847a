#pragma once
#include "engine/core/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

// Raises onClick for a press and release on it that did not become a drag.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    // Clicks only while active and interactable.
    void Press();
};

}  // namespace engine
