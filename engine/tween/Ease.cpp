/*
 * Turns linear progress into eased progress. EvaluateEase is the way in: an ease that holds a
 * curve is read from that curve, and a named one goes to the formula switch in Evaluate. The ends
 * are settled before the switch, so the formulas need not be exact at 0 or 1. They work in double
 * and are narrowed to float once, on return.
 */
#include "engine/tween/Ease.h"

#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;          // the usual 10 % overshoot
// About 2.595. Each half of InOutBack covers half the height, so plain kBack would overshoot too
// little; this factor brings it back to about 10 %.
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas that each peak at 1. Since n is d squared, the first reaches 1 at t = 1 / d; the
// later ones are shifted to their own middle and lifted. For t = 0.5 the second applies: t becomes
// about -0.045 and the result is 0.7656.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5 / d; return n * t * t + 0.75; }
    if (t < 2.5 / d) { t -= 2.25 / d; return n * t * t + 0.9375; }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// In, Out and InOut of a power curve.
double PowIn(double t, int p) { return std::pow(t, p); }
double PowOut(double t, int p) { return 1 - std::pow(1 - t, p); }
// The factor 2^(p-1) makes the first half end at 0.5, where the mirrored second half takes over.
// With p = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double PowInOut(double t, int p) {
    return t < 0.5 ? std::pow(2, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

double Evaluate(Ease::Type ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return PowIn(t, 2);
        case Ease::OutQuad: return PowOut(t, 2);
        case Ease::InOutQuad: return PowInOut(t, 2);
        case Ease::InCubic: return PowIn(t, 3);
        case Ease::OutCubic: return PowOut(t, 3);
        case Ease::InOutCubic: return PowInOut(t, 3);
        case Ease::InQuart: return PowIn(t, 4);
        case Ease::OutQuart: return PowOut(t, 4);
        case Ease::InOutQuart: return PowInOut(t, 4);
        case Ease::InQuint: return PowIn(t, 5);
        case Ease::OutQuint: return PowOut(t, 5);
        case Ease::InOutQuint: return PowInOut(t, 5);
        // At t = 0 this would give 2^-10, not 0, which is why EvaluateEase answers the ends
        // itself.
        case Ease::InExpo: return std::pow(2, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            double u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5 ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                           : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (2 * t - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            // The sine repeats every 0.225 of progress, and the 11.125 shift makes both halves
            // give 0.5 at t = 0.5.
            double c = 2 * kPi / 4.5;
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c)) / 2
                           : std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c) / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace

// Copies of the ease share this one curve. Equality compares the pointer, so a curve ease never
// equals Ease::Linear, although type_ says Linear.
Ease::Ease(const AnimationCurve& curve) : type_(Linear), curve_(std::make_shared<const AnimationCurve>(curve)) {}

float EvaluateEase(const Ease& ease, float t) {
    if (ease.curve_) {
        const auto& keys = ease.curve_->keys();
        if (keys.empty()) return 0;
        float first = keys.front().time, last = keys.back().time;
        // Progress is stretched over the key times: keys from 2 to 6 at t = 0.25 are read at 3.
        return ease.curve_->Evaluate(first + std::clamp(t, 0.0f, 1.0f) * (last - first));
    }
    // The ends are exact for every named curve, whatever the formula's rounding.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(Evaluate(ease.type_, t));
}

}  // namespace engine
