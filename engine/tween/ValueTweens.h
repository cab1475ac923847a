#pragma once
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueCore.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

// Value types a tween can blend.
template <typename T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_integral_v<T> ||
                     std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

namespace detail {

template <TweenValue T>
Tween MakeValueTween(TweenManager& manager, Object* target, std::function<T()> getter,
                     std::function<void(const T&)> setter, T endValue, float duration,
                     void (*adjust)(T&, T&) = nullptr) {
    auto core = manager.Create<ValueCore<T>>(target);
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endValue;
    core->adjust = adjust;
    core->duration = std::max(0.0, Seconds(duration));
    return Tween(core);
}

}  // namespace detail

// Tweens whatever getter reads and setter writes, from the value at start-up
// to endValue (float, double, whole numbers, Vector2, Vector3, Color; whole
// numbers round to the nearest). Give it a target with SetTarget, or link it
// to its owner with LinkTo, when the getter or setter reach into an object,
// so that the object's destruction ends it.
template <typename Getter, typename Setter, TweenValue T>
Tween DOTo(Getter getter, Setter setter, T endValue, float duration) {
    return detail::MakeValueTween<T>(TweenManager::Get(), nullptr, std::function<T()>(std::move(getter)),
                                     std::function<void(const T&)>(std::move(setter)), endValue, duration);
}

// Tweens a value that lives nowhere but in the callback: from `from` to `to`,
// handing each step's value to onValue.
template <TweenValue T>
Tween DOVirtual(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
    return detail::MakeValueTween<T>(
        TweenManager::Get(), nullptr, [from] { return from; },
        [fn = std::move(onValue)](const T& v) {
            if (fn) fn(v);
        },
        to, duration);
}

// Calls back once `delay` seconds have passed (unscaled ones when asked).
// The call is the tween's OnComplete; killing the tween cancels it.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

}  // namespace engine
