/*
 * Rebuilds a tree of layouts in four passes over the same root, and finds which root a changed
 * rectangle belongs to. CalculateInputs collects sizes from the leaves up, Control applies them
 * from the root down, and the pair runs once per axis. Requests made through MarkLayoutForRebuild
 * go to the UI system.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiSystem.h"

#include <vector>

namespace engine {
namespace {

bool HasEnabled(const Transform* t, std::uint32_t kind) { return ui_kind::HasEnabled(t->gameObject(), kind); }

RectTransform* ParentRect(const Transform* t) {
    Transform* p = t->parent();
    return p && p->IsRect() ? static_cast<RectTransform*>(p) : nullptr;
}

// Goes below an object only if it has an enabled layout group, since nothing else here asks for
// the children's sizes. The object's own elements run after that, so they see finished child
// values.
void CalculateInputs(Transform* t, bool horizontal) {
    if (!t->IsRect() || !t->gameObject()->activeInHierarchy()) return;
    // Children first: a group sums what its children ask for.
    if (HasEnabled(t, ui_kind::LayoutGroup))
        for (std::size_t i = 0; i < t->children().size(); ++i) CalculateInputs(t->children()[i], horizontal);
    for (auto& c : t->gameObject()->components()) {
        if (!(ui_kind::Of(c.get()) & ui_kind::LayoutElement) || !c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// An object without an enabled controller ends the descent, so a layout nested below a plain
// object is not reached from here and needs a root of its own.
void Control(Transform* t, bool horizontal) {
    if (!t->IsRect() || !t->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutController*> self, others;
    for (auto& c : t->gameObject()->components()) {
        std::uint32_t kind = ui_kind::Of(c.get());
        if (!(kind & ui_kind::LayoutController) || !c->isActiveAndEnabled()) continue;
        auto* lc = dynamic_cast<ILayoutController*>(c.get());
        ((kind & ui_kind::LayoutSelfController) ? self : others).push_back(lc);
    }
    if (self.empty() && others.empty()) return;
    // Parents before children: an object sizes itself, then places its children.
    for (auto* list : {&self, &others})
        for (ILayoutController* lc : *list) {
            if (horizontal)
                lc->SetLayoutHorizontal();
            else
                lc->SetLayoutVertical();
        }
    for (std::size_t i = 0; i < t->children().size(); ++i) Control(t->children()[i], horizontal);
}

}  // namespace

// Climbs while each direct parent is an enabled group: for a text in a row in a column, the root
// is the column. A plain parent stops the climb, and with no controller found the result is null.
RectTransform* LayoutRebuilder::LayoutRoot(RectTransform* rect) {
    if (!rect) return nullptr;
    RectTransform* root = HasEnabled(rect, ui_kind::LayoutController) ? rect : nullptr;
    for (RectTransform* p = ParentRect(rect); p && HasEnabled(p, ui_kind::LayoutGroup); p = ParentRect(p)) root = p;
    return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect) UiSystem::Of(rect->world()).MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Rebuild(root);
}

// The order matters: height inputs are gathered only after widths have been applied, because they
// may depend on them.
void LayoutRebuilder::Rebuild(RectTransform* root) {
    CalculateInputs(root, true);
    Control(root, true);
    CalculateInputs(root, false);
    Control(root, false);
}

}  // namespace engine
