#pragma once
#include "engine/ui/widgets/Button.h"

// A button of the table's bottom bar. A press asks the bar's gate
// (BottomUI::HasUIFunc) first; let through, it sounds (the undo button is
// silent), shows its pressed look "Up" with a breathing pulse and hides its
// released look "Down". A click is raised only when the gate let the press
// through and no delayed action is queued.
class UIAppButton : public engine::Button {
public:
    static constexpr const char* kUp = "Up";
    static constexpr const char* kDown = "Down";
    static constexpr const char* kSilentName = "Undo_Button";
    static constexpr const char* kSound = "Button.mp3";

    // The gate's answer at the last press.
    bool IsFunc = false;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void ShowLook(const char* name, bool shown);
};
