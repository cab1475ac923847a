/*
 * Scalar maths for game code: clamping, interpolation, rounding, wrapping and smoothing. The
 * functions keep no state of their own; SmoothDamp carries its speed in a variable the caller must
 * keep between calls. PingPong and DeltaAngle are built on Repeat, so they handle negative input
 * as it does.
 */
#pragma once
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Far smaller than the rounding step near 1: 1.0f + Epsilon is still 1.0f. Use Approximately to
// compare values.
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float Abs(float v) { return std::fabs(v); }
// Zero counts as positive; the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Pow(float v, float p) { return std::pow(v, p); }
inline float Sin(float v) { return std::sin(v); }
inline float Cos(float v) { return std::cos(v); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Halves go to the even neighbour, as the game's original rounding did.
inline float Round(float v) { return std::nearbyint(v); }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// The tolerance grows with the larger value, about 0.001 at 1000. The Epsilon term keeps it above
// zero, without which the strict comparison would call 0 and 0 different.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float Repeat(float t, float length) {
    // Floor, unlike a truncating remainder, wraps negatives upward: -30 with length 360 gives -30
    // + 360 = 330. The clamp catches rounding that lands just outside the range.
    return length == 0.0f ? 0.0f : Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    // Folds a double-length cycle: for t 3 and length 2, Repeat gives 3 and the result is 2 - |3 -
    // 2| = 1.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself avoids overshoot and rounding residue. A negative maxDelta never
    // gets here and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// Moves current towards target like a critically damped spring reaching it in
// about smoothTime seconds, never passing it; currentVelocity carries the speed
// from call to call. maxSpeed caps how far ahead the target may pull.
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed = std::numeric_limits<float>::infinity(),
                        float deltaTime = Time::deltaTime()) {
    if (deltaTime <= 0) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float pulled = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = pulled + (change + temp) * decay;
    // Arriving early ends the move at the target, at rest.
    if ((target - current > 0) == (output > target)) {
        output = target;
        currentVelocity = 0;
    }
    return output;
}
// Shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // From 10 to 350 Repeat gives 340, which becomes -20. Exactly 180 stays positive.
    return d > 180.0f ? d - 360.0f : d;
}

}  // namespace engine::Mathf
