#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>

namespace engine::detail {

// How a value type is blended. Whole numbers round to the nearest step.
template <typename T>
struct TweenMath {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T At(const T& start, const T& change, double e) { return start + change * static_cast<float>(e); }
    static T Times(const T& change, int k) { return change * static_cast<float>(k); }
};

template <>
struct TweenMath<double> {
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double At(double start, double change, double e) { return start + change * e; }
    static double Times(double change, int k) { return change * k; }
};

template <std::integral I>
struct TweenMath<I> {
    static I Add(I a, I b) { return a + b; }
    static I Sub(I a, I b) { return a - b; }
    static I At(I start, I change, double e) {
        return start + static_cast<I>(std::llround(static_cast<double>(change) * e));
    }
    static I Times(I change, int k) { return static_cast<I>(change * k); }
};

template <>
struct TweenMath<Color> {
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color At(const Color& s, const Color& c, double e) {
        float f = static_cast<float>(e);
        return {s.r + c.r * f, s.g + c.g * f, s.b + c.b * f, s.a + c.a * f};
    }
    static Color Times(const Color& c, int k) {
        float f = static_cast<float>(k);
        return {c.r * f, c.g * f, c.b * f, c.a * f};
    }
};

// A value read by a getter at start-up and written by a setter at every step.
template <typename T>
class ValueCore final : public TweenCore {
public:
    using Math = TweenMath<T>;

    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T endValue{};  // as given: absolute, or an offset when relative
    // Adjusts the captured ends (shortest rotations).
    void (*adjust)(T& start, T& end) = nullptr;

    bool SetRelative(bool value) override {
        relative_ = value;
        return true;
    }

    // The given value becomes the start, the current value the end; the
    // target shows the start at once.
    bool MakeFrom(bool fromRelative) override {
        T current = getter();
        start_ = fromRelative ? Math::Add(current, endValue) : endValue;
        end_ = current;
        change_ = Math::Sub(end_, start_);
        startupDone = true;
        setter(start_);
        return true;
    }

private:
    void Startup() override {
        start_ = getter();
        end_ = relative_ ? Math::Add(start_, endValue) : endValue;
        if (adjust && !relative_) adjust(start_, end_);
        change_ = Math::Sub(end_, start_);
    }

    void Render(const MoveContext&) override {
        double t = duration > 0 ? RenderedTime() / duration : (loopType == LoopType::Yoyo && (cycle & 1) ? 0 : 1);
        float e = EvaluateEase(ease, static_cast<float>(t));
        // The ends are written exactly, not as start + change.
        T v = e == 1.0f ? end_ : (e == 0.0f ? start_ : Math::At(start_, change_, e));
        if (loopType == LoopType::Incremental && cycle > 0) v = Math::Add(v, Math::Times(change_, cycle));
        setter(v);
    }

    T start_{}, end_{}, change_{};
    bool relative_ = false;
};

}  // namespace engine::detail
