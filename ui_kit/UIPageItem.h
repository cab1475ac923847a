#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::UI::UIs {

// One page of a UIPageView. A page that reacts to being chosen overrides these.
class UIPageItem : public engine::Component {
public:
    // The page was reached (the view stopped on it).
    virtual void OnSelect() {}
    // The page is no longer the one shown, or a drag began.
    virtual void UnSelect() {}
    // The page already shown was clicked.
    virtual void JoinClick() {}
};

}  // namespace Tarnwick::UI::UIs
