/*
 * Answers what size an object wants by asking its enabled layout elements and settling
 * disagreements by priority. The three size queries differ only in the getter they hand to
 * GetLayoutProperty, which does the search.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/UiKinds.h"

#include <algorithm>
#include <limits>

namespace engine {

// A null rectangle gives 0, whatever the default. Negative answers are skipped before priorities
// are compared, so a high-priority element without an opinion does not hide a lower one. With 120
// at priority 0 and 80 and 100 at priority 1, the result is 100.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Getter getter, float defaultValue) {
    if (!rect) return 0;
    float value = defaultValue;
    int priority = std::numeric_limits<int>::min();
    for (auto& c : rect->gameObject()->components()) {
        if (!(ui_kind::Of(c.get()) & ui_kind::LayoutElement) || !c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        float v = getter(*e);
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                           : GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // Minimum and preferred may come from different elements, so they can conflict: minimum 50 and
    // preferred 30 give 50. Layout groups rely on this order when they interpolate between the
    // two.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace engine
