/*
 * Declares a Selectable with an on/off state, a graphic that reveals it and an optional group that
 * links it with other toggles. Clicks and the public setters both lead to the private Set, which
 * differs between them only in whether onValueChanged is raised.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

class ToggleGroup;

// An on/off switch: a click flips it; its graphic (the check mark) shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // None switches the graphic at once when the state changes; Fade blends its alpha over 0.1
    // seconds.
    enum class ToggleTransition { None, Fade };

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Gives the group access to the private Set, including its choice of whether to notify.
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
};

}  // namespace engine
