/*
 * A click on the star reaches the action given first, and both methods look up missing parts on
 * the object, so SetState works before Initialized too.
 */
#include "ui_kit/UIRateStarItem.h"

#include "engine/scene/GameObject.h"
#include "ui_kit/UIComplex.h"
#include "ui_kit/UIPointerHandler.h"

namespace Tarnwick::UI::UIs {

void UIRateStarItem::Initialized(std::function<void()> callAction) {
    // A second listener would run an action twice per click, so a later action is dropped.
    if (initialized_) return;
    initialized_ = true;
    if (!button) button = GetComponent<UIPointerHandler>();
    if (!uIComplex) uIComplex = GetComponent<UIComplex>();
    if (UIPointerHandler* handler = button.get())
        handler->onPointerClick.Add(this, [callAction = std::move(callAction)](engine::PointerEventData&) {
            if (callAction) callAction();
        });
}

void UIRateStarItem::SetState(bool isDefault) {
    if (!uIComplex) uIComplex = GetComponent<UIComplex>();
    if (UIComplex* complex = uIComplex.get()) complex->SetState(isDefault);
}

}  // namespace Tarnwick::UI::UIs
