#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

// What the layout elements on an object ask for along an axis (0 horizontal,
// 1 vertical). Among elements the highest priority with an opinion wins;
// equal priorities take the largest value.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }

    using Getter = float (*)(const ILayoutElement&);
    static float GetLayoutProperty(const RectTransform* rect, Getter getter, float defaultValue);
};

}  // namespace engine
