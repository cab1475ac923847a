#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui_kit/IntEvent.h"
#include "ui_kit/UIPageItem.h"

#include <functional>
#include <vector>

namespace Tarnwick::UI::UIs {

// A horizontal scroll view of pages that snaps to the page nearest its
// centre and shrinks the pages away from it. Page i sits in the middle at
// the horizontal normalised position i / (count - 1), so the content's
// padding must let the first and the last page reach the centre.
class UIPageView : public engine::ScrollRect {
public:
    static constexpr float StopDeltaX = 60.0f;   // below this horizontal speed a moving view snaps
    static constexpr float RefDistance = 400.0f;  // from the centre, a page is at its smallest there
    static constexpr float SmallestScale = 0.58f;

    Types::IntEvent PageChanged;        // a page was reached
    Types::IntEvent PageUpdateChanged;  // the page nearest the centre, at every scroll change

    // Collects and wires the pages and shows page initIndex (kept within the
    // pages) at once. A view without pages stays as it is.
    void Init(int initIndex);
    // Goes to the page: false (nothing changes) when there is no such page.
    // The callback runs once the page is reached.
    bool SetIndex(int pageIndex, bool animtor, std::function<void()> callback, float duration);
    bool NextPage(std::function<void()> callback = {});
    bool PreviousPage(std::function<void()> callback = {});
    bool CurrentPage(std::function<void()> callback = {});

    // The normalised position that centres the page; 0 for a view of one page.
    float GetNormalizedX(int index) const;
    UIPageItem* GetIndex(int pageIndex) const;
    int GetChildCount() const { return static_cast<int>(_childs.size()); }
    int PageIndex() const { return pageIndex_; }
    bool isUnderInertia() const { return _isUnderInertia; }

    void UpdateScale();
    void OnMovementStopped();
    void OnValueChanged(engine::Vector2 pos) { UpdateScale(); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    float DistanceOf(const UIPageItem* page) const;
    int NearestPage() const;
    void WirePage(int index);
    // Marks the page reached: it gets OnSelect, every other page UnSelect.
    void Mark(int index);
    std::function<void()> Marking();
    void KillTweens() const;
    void StopAndSnap();

    bool _isUnderInertia = false;
    int pageIndex_ = 0;
    std::vector<engine::Handle<UIPageItem>> _childs;
    engine::Event<engine::Vector2>::Token valueToken_ = 0;
};

}  // namespace Tarnwick::UI::UIs
