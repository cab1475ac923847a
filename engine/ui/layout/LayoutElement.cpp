/*
 * Stores size overrides for one object and queues a layout rebuild after each change, so callers
 * need no refresh of their own.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// An object without a rectangle, or inactive in the hierarchy, queues nothing; the value is still
// stored and OnEnable marks the layout later.
void LayoutElement::SetDirty() {
    if (RectTransform* rt = rectTransform(); rt && gameObject()->activeInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Without a UI system in the world there is no queue to put the request in.
void LayoutElement::OnDisable() {
    if (UiSystem::Find(world())) SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool v) {
    ignoreLayout_ = v;
    SetDirty();
}

void LayoutElement::SetMinWidth(float v) {
    minWidth_ = v;
    SetDirty();
}

void LayoutElement::SetMinHeight(float v) {
    minHeight_ = v;
    SetDirty();
}

void LayoutElement::SetPreferredWidth(float v) {
    preferredWidth_ = v;
    SetDirty();
}

void LayoutElement::SetPreferredHeight(float v) {
    preferredHeight_ = v;
    SetDirty();
}

void LayoutElement::SetFlexibleWidth(float v) {
    flexibleWidth_ = v;
    SetDirty();
}

void LayoutElement::SetFlexibleHeight(float v) {
    flexibleHeight_ = v;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int v) {
    layoutPriority_ = v;
    SetDirty();
}

}  // namespace engine
