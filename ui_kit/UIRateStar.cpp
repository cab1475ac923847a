/*
 * Gives each child star a callback with its one-based number; a click relights the row through
 * UpdateNumber before the caller's action hears that number.
 */
#include "ui_kit/UIRateStar.h"

#include "engine/scene/GameObject.h"
#include "ui_kit/UIRateStarItem.h"

namespace Tarnwick::UI::UIs {

void UIRateStar::OnStart(std::function<void(int)> callAction) {
    Collect();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        UIRateStarItem* item = items_[i].get();
        const int star = static_cast<int>(i) + 1;
        // The callback holds a handle, so a click does nothing once the row is gone.
        engine::Handle<UIRateStar> self(this);
        item->Initialized([self, star, callAction] {
            UIRateStar* row = self.get();
            if (!row) return;
            row->UpdateNumber(star);
            if (callAction) callAction(star);
        });
        item->SetState(true);
    }
}

void UIRateStar::UpdateNumber(int star) {
    if (items_.empty()) Collect();
    // With star 3 of five, indices 0 to 2 get false and 3 and 4 get true.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (UIRateStarItem* item = items_[i].get()) item->SetState(static_cast<int>(i) >= star);
}

void UIRateStar::Collect() {
    items_.clear();
    for (UIRateStarItem* item : GetComponentsInChildren<UIRateStarItem>()) items_.emplace_back(item);
}

}  // namespace Tarnwick::UI::UIs
