#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

class Camera;

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
};

// Base of widgets that react to the pointer. Its state (normal, highlighted,
// pressed, disabled) shows through a transition: a tint on the target graphic
// or a scale of its own transform, animated on unscaled time.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Also false while a canvas group above forbids interaction.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    Transition transition() const { return transition_; }
    // Whether the screen point lies on this selectable at its resting size. A
    // scale transition shrinks a pressed button under the pointer; a release
    // near its edge must still count as a click.
    bool ContainsAtRestSize(Vector2 screenPoint, const Camera* camera) const;
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    // Scale transition: the scale factor while pressed and the time to reach it.
    float pressedScale() const { return pressedScale_; }
    void SetPressedScale(float s) { pressedScale_ = s; }
    float scaleDuration() const { return scaleDuration_; }
    void SetScaleDuration(float s) { scaleDuration_ = s; }

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

private:
    void StepScale(float dt);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    float pressedScale_ = 0.9f;
    float scaleDuration_ = 0.1f;
    Handle<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState shown_ = SelectionState::Normal;
    // Scale transition state: the rest scale and the current factor's path.
    Vector3 restScale_{1, 1, 1};
    float scaleFrom_ = 1, scaleTo_ = 1, scaleNow_ = 1, scaleElapsed_ = 0;
    bool scaling_ = false;
};

}  // namespace engine
