/*
 * Adds paging to a scroll view: it collects the pages, scales them by distance and moves the view
 * until one is centred. Init has to run first, since it fills the page list and subscribes to
 * scroll changes. Clicks, the step methods and a finished drag all go through SetIndex, which
 * moves the view and reports arrival. OnEndDrag and LateUpdate share _isUnderInertia to decide
 * when a glide is slow enough to snap.
 */
#include "ui_kit/UIPageView.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::UI::UIs {

void UIPageView::Init(int initIndex) {
    // Layout must be current before UpdateScale measures where the pages are.
    engine::Canvas::ForceUpdateCanvases();
    _childs.clear();
    for (UIPageItem* page : gameObject()->GetComponentsInChildren<UIPageItem>()) _childs.emplace_back(page);
    if (_childs.empty()) return;
    for (int i = 0; i < GetChildCount(); ++i) WirePage(i);
    UpdateScale();
    // Init may run again (pages added): one listener, not one per call.
    onValueChanged.Remove(valueToken_);
    valueToken_ = onValueChanged.Add(this, [this](engine::Vector2 pos) { OnValueChanged(pos); });
    pageIndex_ = std::clamp(initIndex, 0, GetChildCount() - 1);
    SetNormalizedPosition(engine::Vector2{GetNormalizedX(pageIndex_), 0});
    PageChanged.Raise(pageIndex_);
}

void UIPageView::WirePage(int index) {
    auto* button = _childs[static_cast<std::size_t>(index)]->GetComponent<engine::Button>();
    if (!button) return;
    // Init may wire the same button again; this drops the earlier listener, and with it any other
    // on this onClick.
    button->onClick.RemoveAll();
    button->onClick.Add(this, [this, index] {
        if (index == pageIndex_) {
            if (UIPageItem* page = GetIndex(index)) page->JoinClick();
        } else {
            SetIndex(index, true, Marking(), 0.2f);
        }
    });
}

bool UIPageView::SetIndex(int pageIndex, bool animtor, std::function<void()> callback, float duration) {
    if (pageIndex < 0 || pageIndex >= GetChildCount()) return false;
    // Changes before the view arrives, so a second NextPage during the move goes one page further.
    pageIndex_ = pageIndex;
    const float target = GetNormalizedX(pageIndex);
    // An older tween must go first, or two would drive the same position.
    KillTweens();
    auto reached = [this, callback = std::move(callback)] {
        PageChanged.Raise(pageIndex_);
        if (callback) callback();
    };
    // Within 0.001 of the target no tween starts and arrival is reported at once.
    if (animtor && std::fabs(horizontalNormalizedPosition() - target) > 0.001f) {
        engine::DOHorizontalNormalizedPos(this, target, duration)
            .SetId(GetInstanceID())
            .LinkTo(this)
            .OnComplete(std::move(reached));
        return true;
    }
    if (!animtor) SetNormalizedPosition(engine::Vector2{target, 0});
    reached();
    return true;
}

bool UIPageView::NextPage(std::function<void()> callback) {
    // On the last page SetIndex returns false and the callback does not run.
    return SetIndex(pageIndex_ + 1, true, std::move(callback), 0.2f);
}

bool UIPageView::PreviousPage(std::function<void()> callback) {
    // On page 0 the index stays 0, so the call succeeds and the callback still runs.
    return SetIndex(std::max(pageIndex_ - 1, 0), true, std::move(callback), 0.2f);
}

bool UIPageView::CurrentPage(std::function<void()> callback) {
    return SetIndex(pageIndex_, true, std::move(callback), 0.5f);
}

float UIPageView::GetNormalizedX(int index) const {
    const int count = GetChildCount();
    // Three pages give 0, 0.5 and 1; the test for one page avoids dividing by zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

UIPageItem* UIPageView::GetIndex(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= GetChildCount()) return nullptr;
    return _childs[static_cast<std::size_t>(pageIndex)].get();
}

float UIPageView::DistanceOf(const UIPageItem* page) const {
    const engine::Vector3 world = page->transform()->position();
    const engine::Transform* parent = transform()->parent();
    // Measured in the parent's space, so a scaled parent does not distort the comparison with
    // RefDistance.
    return std::fabs(parent ? parent->InverseTransformPoint(world).x : world.x);
}

int UIPageView::NearestPage() const {
    int nearest = 0;
    float best = INFINITY;
    for (int i = 0; i < GetChildCount(); ++i) {
        const UIPageItem* page = GetIndex(i);
        if (!page) continue;
        const float d = DistanceOf(page);
        // Strictly less, so of two equally near pages the lower index wins.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

void UIPageView::UpdateScale() {
    if (_childs.empty()) return;
    for (const auto& handle : _childs) {
        if (UIPageItem* page = handle.get()) {
            // At 200 units the fraction is 0.5 and the scale 1 - 0.42 * 0.5 = 0.79.
            const float s = engine::Mathf::Lerp(1.0f, SmallestScale, DistanceOf(page) / RefDistance);
            page->transform()->SetLocalScale({s, s, s});
        }
    }
    PageUpdateChanged.Raise(NearestPage());
}

void UIPageView::Mark(int index) {
    if (UIPageItem* reached = GetIndex(index)) reached->OnSelect();
    for (int i = 0; i < GetChildCount(); ++i)
        if (UIPageItem* page = GetIndex(i); page && i != index) page->UnSelect();
}

std::function<void()> UIPageView::Marking() {
    // Reads pageIndex_ when called, not when made, so it marks the page current on arrival.
    return [this] { Mark(pageIndex_); };
}

void UIPageView::KillTweens() const { engine::TweenManager::Get().Kill(GetInstanceID()); }

void UIPageView::OnMovementStopped() {
    KillTweens();
    SetIndex(NearestPage(), true, Marking(), 0.2f);
}

void UIPageView::StopAndSnap() {
    // Cleared so that LateUpdate does not snap again on the next frame.
    _isUnderInertia = false;
    // The glide has to stop before the snap tween starts, or both would move the view.
    StopMovement();
    OnMovementStopped();
}

void UIPageView::OnBeginDrag(engine::PointerEventData& eventData) {
    KillTweens();
    // A new drag ends any glide: the view must not snap under the pointer.
    _isUnderInertia = false;
    for (const auto& handle : _childs)
        if (UIPageItem* page = handle.get()) page->UnSelect();
    ScrollRect::OnBeginDrag(eventData);
}

void UIPageView::OnEndDrag(engine::PointerEventData& eventData) {
    // A fast release leaves the snap to LateUpdate, which waits for the speed to fall below
    // StopDeltaX.
    if (std::fabs(velocity().x) >= StopDeltaX)
        _isUnderInertia = true;
    else
        StopAndSnap();
    ScrollRect::OnEndDrag(eventData);
}

void UIPageView::LateUpdate() {
    ScrollRect::LateUpdate();
    // The base class runs first, so the speed tested is the one it leaves for this frame.
    if (_isUnderInertia && std::fabs(velocity().x) < StopDeltaX) StopAndSnap();
}

}  // namespace Tarnwick::UI::UIs
