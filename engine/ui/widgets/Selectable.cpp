/*
 * Tracks whether the pointer is over or pressing a widget, reduces that and its interactability to
 * one visual state, and plays a tint or scale for it. Pointer events and setters change flags,
 * then call EvaluateAndTransition, which records the state in shown_ and passes it to the virtual
 * DoStateTransition. Update compares shown_ with a freshly computed state, so changes that arrive
 * without an event are picked up too, and it advances any running scale. Enabling and disabling
 * call DoStateTransition directly and apply their state at once.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/scene/RectTransform.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    // Drops a held press, so that making the widget interactable again does not bring it back as
    // Pressed.
    if (!v) pointerDown_ = false;
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(transform()); }

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    EvaluateAndTransition(true);
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

// The order sets the priority: Disabled hides any pointer flags, and a press still shows as
// Pressed after the pointer has slid off the widget.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable())
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    // Recorded even when not interactable; currentSelectionState tests interactability first, so
    // the widget still shows Disabled.
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press held by the left one.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::Awake() {
    if (!targetGraphic_.WasSet()) targetGraphic_ = GetComponent<Graphic>();
    restScale_ = transform()->localScale();
}

void Selectable::OnEnable() {
    shown_ = currentSelectionState();
    DoStateTransition(shown_, true);
}

// Skips EvaluateAndTransition, which does nothing on an inactive component. The change is instant
// because a scale in progress needs Update to finish it.
void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    shown_ = currentSelectionState();
    DoStateTransition(shown_, instant);
}

void Selectable::Update() {
    // Canvas groups above can change interactability at any time.
    if (currentSelectionState() != shown_) EvaluateAndTransition(false);
    if (scaling_) StepScale(Time::unscaledDeltaTime());
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ == Transition::ColorTint) {
        Graphic* g = targetGraphic_.get();
        if (!g) return;
        Color c = state == SelectionState::Pressed       ? colors_.pressedColor
                  : state == SelectionState::Highlighted ? colors_.highlightedColor
                  : state == SelectionState::Disabled    ? colors_.disabledColor
                                                         : colors_.normalColor;
        // The multiplier applies to alpha as well: white with a multiplier of 0.5 becomes 0.5 in
        // all four channels.
        Color tint{c.r * colors_.colorMultiplier, c.g * colors_.colorMultiplier, c.b * colors_.colorMultiplier,
                   c.a * colors_.colorMultiplier};
        g->CrossFadeColor(tint, instant ? 0 : colors_.fadeDuration, true, true);
    } else if (transition_ == Transition::Scale) {
        float target = state == SelectionState::Pressed ? pressedScale_ : 1.0f;
        // The rest scale is read only while idle at factor 1. In mid-animation the local scale
        // already contains the factor, and taking it as the rest size would shrink the widget
        // further with each press.
        if (!scaling_ && scaleNow_ == 1.0f) restScale_ = transform()->localScale();
        // Starting from the current factor lets a release halfway through a press turn back
        // without a jump.
        scaleFrom_ = scaleNow_;
        scaleTo_ = target;
        scaleElapsed_ = 0;
        scaling_ = true;
        // Passing the whole duration finishes in one step; passing 0 applies the starting factor
        // and leaves the rest to Update.
        StepScale(instant ? scaleDuration_ : 0.0f);
    }
}

// Local coordinates grow as the transform shrinks, so multiplying by the current factor gives the
// position at rest size. For a centred button 100 wide at factor 0.9, a point 48 rest units from
// the centre reads as 53.3 locally; 53.3 * 0.9 = 48, inside the half width of 50.
bool Selectable::ContainsAtRestSize(Vector2 screenPoint, const Camera* camera) const {
    const RectTransform* rt = rectTransform();
    if (transition_ != Transition::Scale || scaleNow_ <= 0 || !rt) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, camera, local)) return false;
    // The transform scales about its pivot, the local origin.
    return rt->rect().Contains(local * scaleNow_);
}

void Selectable::StepScale(float dt) {
    scaleElapsed_ += dt;
    // A duration of zero or less counts as finished, which also avoids dividing by it. Going from
    // 1 to 0.9 over 0.1 s, 0.05 s gives t = 0.5 and a factor of 0.95.
    float t = scaleDuration_ <= 0 || scaleElapsed_ >= scaleDuration_ ? 1.0f : scaleElapsed_ / scaleDuration_;
    scaleNow_ = scaleFrom_ + (scaleTo_ - scaleFrom_) * t;
    transform()->SetLocalScale(restScale_ * scaleNow_);
    if (t >= 1) scaling_ = false;
}

}  // namespace engine
