#pragma once
// Shortcut tweens of UI components; each component is its tween's target.

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;

Tween DOColor(Graphic* graphic, Color to, float duration);
// Alpha only; the colour's other channels are re-read at every step.
Tween DOFade(Graphic* graphic, float alpha, float duration);
Tween DOFade(CanvasGroup* group, float alpha, float duration);
Tween DOFillAmount(Image* image, float to, float duration);
Tween DONormalizedPos(ScrollRect* scroll, Vector2 to, float duration);
Tween DOHorizontalNormalizedPos(ScrollRect* scroll, float to, float duration);
Tween DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration);
// Through Slider::SetValue, so the slider reports each change.
Tween DOValue(Slider* slider, float to, float duration);
// Types `to` over the text there at start-up, one character (code point) at a
// time: at progress p the first p of `to` shows, then as much of the old
// text's rest as keeps the length between the old and the new length; at the
// end the text is exactly `to`.
Tween DOText(Text* text, std::string to, float duration);
// Counts from `from` to `to`, writing each whole number through format
// (plain digits when none is given).
Tween DOCounter(Text* text, std::int64_t from, std::int64_t to, float duration,
                std::function<std::string(std::int64_t)> format = {});

// The rectangle's size delta, through SetSizeDelta so layout hears of it.
Tween DOSizeDelta(RectTransform* target, Vector2 to, float duration);

}  // namespace engine

