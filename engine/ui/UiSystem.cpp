/*
 * Holds a World's UI state and does the per-frame work on it through two phase handlers, one for
 * fades and one for canvas sizes and layouts. Canvases and layout groups are plain pointers, so
 * they must be unregistered before they die. Pending layouts and fades are handles, checked for
 * null when their turn comes. A layout change passes from MarkLayoutForRebuild into a queue that
 * RebuildLayouts later empties, outer layouts first.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// Sibling indices from the world root down: the order canvases appear in the hierarchy.
std::vector<int> HierarchyKey(const Transform* t) {
    std::vector<int> key;
    for (; t; t = t->parent()) key.push_back(t->GetSiblingIndex());
    // Collected leaf to root, so it is turned round. Compared as lists, {0} comes before {0, 2}
    // and that before {1}: a parent precedes its children.
    std::reverse(key.begin(), key.end());
    return key;
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
    phaseTokens_.push_back(world_.AddPhaseHandler(FramePhase::Tweens, [this] { TickFades(); }));
    phaseTokens_.push_back(world_.AddPhaseHandler(FramePhase::Layout, [this] { UpdateCanvases(); }));
}

UiSystem::~UiSystem() {
    // The handlers capture this, so they must not outlive it.
    for (auto t : phaseTokens_) world_.RemovePhaseHandler(t);
}

UiSystem& UiSystem::Of(World& world) { return world.Service<UiSystem>(); }

UiSystem* UiSystem::Find(World& world) { return world.FindService<UiSystem>(); }

void UiSystem::SetFontLibrary(FontLibrary* library) {
    fonts_ = library;
    // Counted into the upper half of fontVersion, so a new library changes the version even if its
    // own number equals the old one's.
    ++installs_;
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> UiSystem::SortedDrawCanvases() const {
    struct Entry {
        Canvas* canvas;
        bool overlay;
        int layer, order;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (Canvas* c : canvases_) {
        // A canvas whose drawCanvas is another one draws as part of that one and gets no entry.
        if (!c->isActiveAndEnabled() || c->IsDestroying() || c->drawCanvas() != c) continue;
        entries.push_back(
            {c, c->overlayPass(), c->sortingLayerID(), c->sortingOrder(), HierarchyKey(c->transform())});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.overlay, a.layer, a.order, a.key) < std::tie(b.overlay, b.layer, b.order, b.key);
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

void UiSystem::MarkLayoutForRebuild(RectTransform* rect) {
    // Requests made during a rebuild are dropped, so a layout that changes rectangles cannot queue
    // itself again.
    if (rebuilding_) return;
    RectTransform* root = LayoutRebuilder::LayoutRoot(rect);
    if (!root) return;
    for (auto& h : pendingLayouts_)
        if (h.get() == root) return;
    pendingLayouts_.emplace_back(root);
}

void UiSystem::RegisterLayoutGroup(LayoutGroup* group) {
    if (std::find(layoutGroups_.begin(), layoutGroups_.end(), group) == layoutGroups_.end())
        layoutGroups_.push_back(group);
}

void UiSystem::UnregisterLayoutGroup(LayoutGroup* group) { std::erase(layoutGroups_, group); }

void UiSystem::WatchLayoutGroups() {
    // A group may mark itself while we walk; the list itself does not change here.
    for (std::size_t i = 0; i < layoutGroups_.size(); ++i) layoutGroups_[i]->CheckChildrenChanged();
}

void UiSystem::RebuildLayouts() {
    if (rebuilding_) return;
    // Comes before the empty check, because watching can add the first pending layout.
    WatchLayoutGroups();
    if (pendingLayouts_.empty()) return;
    std::vector<RectTransform*> roots;
    for (auto& h : pendingLayouts_)
        if (RectTransform* rt = h.get(); rt && !rt->IsDestroying() && rt->gameObject()->activeInHierarchy())
            roots.push_back(rt);
    pendingLayouts_.clear();
    // Outer layouts first, so inner ones see their final rectangles.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
    rebuilding_ = true;
    for (RectTransform* rt : roots) LayoutRebuilder::Rebuild(rt);
    rebuilding_ = false;
}

void UiSystem::UpdateCanvases() {
    // Canvas rectangles come first, since the layouts are computed inside them.
    for (std::size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->UpdateRootRect();
    RebuildLayouts();
}

void UiSystem::AddFade(Graphic* graphic) {
    for (auto& h : fades_)
        if (h.get() == graphic) return;
    fades_.emplace_back(graphic);
}

void UiSystem::TickFades() {
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Taken out of the member first, so fades added during a tick go into a fresh list and do not
    // disturb this loop.
    auto list = std::move(fades_);
    fades_.clear();
    for (auto& h : list)
        if (Graphic* g = h.get(); g && g->TickFade(scaled, unscaled)) AddFade(g);
}

}  // namespace engine
