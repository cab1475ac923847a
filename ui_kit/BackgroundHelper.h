#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Image.h"
#include "framework/SingletonBehaviour.h"

namespace Tarnwick::UI::UIs {

class UICanvas;

// The dim layer: a full-screen black image on a canvas of its own, placed
// just under the top screen while more than one screen is shown, and taking
// the pointer (so screens below get none) while more than one screen exists,
// closing ones included. Its alpha fades over 1 s of unscaled time; a new
// fade replaces the running one.
class BackgroundHelper : public Helpers::SingletonBehaviour<BackgroundHelper> {
public:
    static constexpr bool kUiObject = true;
    static constexpr float default_gray_color = 0.8f;

    engine::Handle<Tarnwick::UI::UIs::UICanvas> UICanvas;
    engine::Handle<engine::Image> Background;

    void Awake() override;

    // Follows the scene stacks after any change of them.
    void UpdateLayer(float grayColor);
    void VisableLayer(int sort_layer, float grayColor);

private:
    void FadeTo(float alpha);

    engine::Tween fade_;
};

}  // namespace Tarnwick::UI::UIs
