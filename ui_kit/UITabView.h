#pragma once
#include "engine/scene/Component.h"
#include "ui_kit/IntEvent.h"
#include "ui_kit/UITabItem.h"

#include <vector>

namespace Tarnwick::UI::UIs {

// A strip of tabs, one shown at a time: the chosen tab's page is shown, its
// look is the lit one and its button is idle; every other tab is the
// reverse. Clicking a tab chooses it; the strip starts on the first.
class UITabView : public engine::Component {
public:
    std::vector<UITabItem> items;
    Types::IntEvent onChanged;

    // A template gives the tabs as two lists of one length: each tab's look
    // and its page. Awake pairs them into items.
    std::vector<engine::Handle<UIComplex>> tabs;
    std::vector<engine::Handle<engine::GameObject>> pages;

    void Awake() override;
    // Chooses a tab, an index out of range meaning the nearest end, and
    // raises onChanged with it (0 for a strip without tabs).
    void SetIndex(int index);
};

}  // namespace Tarnwick::UI::UIs
