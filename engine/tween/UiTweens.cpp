/*
 * Builds tweens that read and write one property of a UI component. Each shortcut hands a getter
 * and a setter to On, which rejects a null component and makes a value tween with the component as
 * its target. The lambdas hold the component as a raw pointer and rely on that target: the tween
 * ends when the component is destroyed, before another write. DOText and DOCounter blend a number
 * and turn it into text at each step.
 */
#include "engine/tween/UiTweens.h"


#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/canvas/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

// A null component gives a warning and an empty Tween, and the getter and setter are never called.
// The manager comes from the component's own World, which need not be the current one.
template <typename T>
Tween On(Component* target, const char* what, std::function<T()> get, std::function<void(const T&)> set, T to,
         float duration) {
    if (!target) {
        Log::Warning(std::string("tween: ") + what + " without a component");
        return {};
    }
    return detail::MakeValueTween<T>(target->world().Service<TweenManager>(), target, std::move(get),
                                     std::move(set), to, duration);
}

}  // namespace

// Writes alpha too, so if a DOFade runs on the same graphic, the one stepped later in the frame
// decides the alpha.
Tween DOColor(Graphic* g, Color to, float duration) {
    return On<Color>(g, "DOColor", [g] { return g->color(); }, [g](const Color& c) { g->SetColor(c); }, to,
                     duration);
}

Tween DOFade(Graphic* g, float alpha, float duration) {
    return On<float>(g, "DOFade", [g] { return g->color().a; }, [g](const float& a) { g->SetColor(g->color().WithAlpha(a)); },
                     alpha, duration);
}

Tween DOFade(CanvasGroup* group, float alpha, float duration) {
    return On<float>(group, "DOFade", [group] { return group->alpha(); },
                     [group](const float& a) { group->SetAlpha(a); }, alpha, duration);
}

Tween DOFillAmount(Image* image, float to, float duration) {
    return On<float>(image, "DOFillAmount", [image] { return image->fillAmount(); },
                     [image](const float& v) { image->SetFillAmount(v); }, to, duration);
}

Tween DONormalizedPos(ScrollRect* scroll, Vector2 to, float duration) {
    return On<Vector2>(scroll, "DONormalizedPos", [scroll] { return scroll->normalizedPosition(); },
                       [scroll](const Vector2& v) { scroll->SetNormalizedPosition(v); }, to, duration);
}

Tween DOHorizontalNormalizedPos(ScrollRect* scroll, float to, float duration) {
    return On<float>(scroll, "DOHorizontalNormalizedPos", [scroll] { return scroll->horizontalNormalizedPosition(); },
                     [scroll](const float& v) { scroll->SetHorizontalNormalizedPosition(v); }, to, duration);
}

Tween DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration) {
    return On<float>(scroll, "DOVerticalNormalizedPos", [scroll] { return scroll->verticalNormalizedPosition(); },
                     [scroll](const float& v) { scroll->SetVerticalNormalizedPosition(v); }, to, duration);
}

Tween DOValue(Slider* slider, float to, float duration) {
    return On<float>(slider, "DOValue", [slider] { return slider->value(); },
                     [slider](const float& v) { slider->SetValue(v); }, to, duration);
}

Tween DOText(Text* text, std::string to, float duration) {
    struct Typing {
        std::u32string from, to;
        std::u32string shown;
        // Tells "nothing written yet" from "wrote an empty text": shown starts out empty, so
        // without this flag an empty first step would be skipped and the old text would stay.
        bool written = false;
    };
    // Shared because getter and setter are separate function objects: the old text taken by one is
    // read by the other.
    auto typing = std::make_shared<Typing>();
    // Code points, so that cutting by count cannot split a multi-byte character.
    typing->to = Utf8::ToCodePoints(to);
    // Progress 0..1; reading the start value is when the old text is taken.
    return On<float>(
        text, "DOText",
        [text, typing] {
            typing->from = Utf8::ToCodePoints(text->text());
            return 0.0f;
        },
        [text, typing](const float& p) {
            // Keeps both counts within range; a negative share would become a huge size_t in the
            // casts below.
            float share = std::clamp(p, 0.0f, 1.0f);
            auto typed = static_cast<std::size_t>(std::lround(share * typing->to.size()));
            // The whole length runs from the old text's to the new one's.
            auto length = static_cast<std::size_t>(std::lround(
                (1 - share) * static_cast<float>(typing->from.size()) + share * static_cast<float>(typing->to.size())));
            // With "abcdef" turning into "xy", share 0.5 gives typed 1 and length 4, so "x" is
            // followed by "bcd" from the old text. Once typed reaches the old text's size there is
            // no rest to add, and what shows may be shorter than length.
            std::u32string shown = typing->to.substr(0, typed);
            if (length > typed && typing->from.size() > typed) shown += typing->from.substr(typed, length - typed);
            if (typing->written && shown == typing->shown) return;  // spare the label a relayout
            typing->written = true;
            typing->shown = shown;
            text->SetText(Utf8::FromCodePoints(shown));
        },
        1.0f, duration);
}

Tween DOCounter(Text* text, std::int64_t from, std::int64_t to, float duration,
                std::function<std::string(std::int64_t)> format) {
    // Calling an empty std::function would throw, so there has to be a format before the setter
    // captures it.
    if (!format) format = [](std::int64_t v) { return std::to_string(v); };
    // The count starts at the given number; whatever the label shows beforehand is not read.
    return On<std::int64_t>(
        text, "DOCounter", [from] { return from; },
        [text, fmt = std::move(format)](const std::int64_t& v) {
            // Many steps round to the same whole number, so the label is set only when its text
            // differs. Comparing with the label itself also restores the number if something else
            // has changed the text.
            std::string s = fmt(v);
            if (s != text->text()) text->SetText(std::move(s));
        },
        to, duration);
}

Tween DOSizeDelta(RectTransform* target, Vector2 to, float duration) {
    return On<Vector2>(target, "DOSizeDelta", [target] { return target->sizeDelta(); },
                       [target](const Vector2& v) { target->SetSizeDelta(v); }, to, duration);
}

}  // namespace engine
