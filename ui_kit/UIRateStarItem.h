#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>

namespace Tarnwick::UI::UIs {

class UIComplex;
class UIPointerHandler;

// One star of a rating row: a UIComplex (default: unlit) clicked through a
// UIPointerHandler, both on its object.
class UIRateStarItem : public engine::Component {
public:
    engine::Handle<UIPointerHandler> button;
    engine::Handle<UIComplex> uIComplex;

    // The first call finds the parts and runs the action on every click;
    // later calls change nothing.
    void Initialized(std::function<void()> callAction);
    void SetState(bool isDefault);

private:
    bool initialized_ = false;
};

}  // namespace Tarnwick::UI::UIs
