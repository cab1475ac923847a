#pragma once
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/events/EventHandlers.h"
#include "framework/DelayBehaviour.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Spider {

// A press ripple: a faint dark disc grows from the button's centre over
// `timer` seconds and fades out after the release (clip it with a mask on
// the button). Unscaled time, so it works while the game is paused.
class UIButton : public Tarnwick::Helpers::DelayBehaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
public:
    static constexpr const char* kImageName = "GrayImage";
    static constexpr const char* kSprite = "baidi.png";
    static constexpr float kFadeSeconds = 0.5f;

    engine::Handle<engine::RectTransform> rect;
    engine::Handle<engine::Image> image;
    float timer = 0.5f;
    int scale = 0;
    bool HasCreat = false;
    std::vector<engine::Handle<engine::Image>> images;
    engine::Sequence sequence;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void BeginRipple();
};

}  // namespace Spider
