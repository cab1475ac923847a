#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace Tarnwick::UI::UIs {

class UIRateStarItem;

// A row of rating stars, its UIRateStarItem children: a click on star i
// lights stars 1 to i and reports i.
class UIRateStar : public engine::Component {
public:
    // Finds the stars, unlights them and reports each chosen count to the action.
    void OnStart(std::function<void(int)> callAction);
    // Lights the first `star` stars.
    void UpdateNumber(int star);

private:
    // The stars below, in hierarchy order.
    void Collect();
    std::vector<engine::Handle<UIRateStarItem>> items_;
};

}  // namespace Tarnwick::UI::UIs
