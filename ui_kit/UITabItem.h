#pragma once
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

namespace Tarnwick::UI::UIs {

class UIComplex;

// One tab of a UITabView: its two-state look (on an object that also has
// the tab's button) and the page it shows.
struct UITabItem {
    engine::Handle<UIComplex> Complex;
    engine::Handle<engine::GameObject> Object;
};

}  // namespace Tarnwick::UI::UIs
