/*
 * Awake completes items from the two template lists, wires each tab's button to its index and
 * chooses tab 0. SetIndex walks all items on each choice, so pages, looks and buttons follow from
 * the one index. No current index is stored.
 */
#include "ui_kit/UITabView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui_kit/UIComplex.h"

#include <algorithm>

namespace Tarnwick::UI::UIs {
namespace {

engine::Button* ButtonOf(const UITabItem& item) {
    UIComplex* complex = item.Complex.get();
    return complex ? complex->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void UITabView::Awake() {
    // Items already filled in stay; with none, 3 tabs and 2 pages give three items, the last
    // without a page.
    for (std::size_t i = items.size(); i < std::max(tabs.size(), pages.size()); ++i)
        items.push_back({i < tabs.size() ? tabs[i] : engine::Handle<UIComplex>{},
                         i < pages.size() ? pages[i] : engine::Handle<engine::GameObject>{}});
    for (std::size_t i = 0; i < items.size(); ++i)
        if (engine::Button* button = ButtonOf(items[i]))
            button->onClick.Add(this, [this, i] { SetIndex(static_cast<int>(i)); });
    SetIndex(0);
}

void UITabView::SetIndex(int index) {
    const int last = static_cast<int>(items.size()) - 1;
    // Without items last is -1, and the inner max keeps the clamp range valid at 0 to 0.
    index = std::clamp(index, 0, std::max(last, 0));
    for (int i = 0; i <= last; ++i) {
        const UITabItem& item = items[static_cast<std::size_t>(i)];
        const bool chosen = i == index;
        if (engine::GameObject* page = item.Object.get()) page->SetActive(chosen);
        // The look follows the page; a tab without a page shows the default look.
        const bool shown = item.Object && item.Object->activeSelf();
        if (UIComplex* complex = item.Complex.get()) complex->SetState(!shown);
        if (engine::Button* button = ButtonOf(item)) button->SetInteractable(!chosen);
    }
    onChanged.Raise(index);
}

}  // namespace Tarnwick::UI::UIs
