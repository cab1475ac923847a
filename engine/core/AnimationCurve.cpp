/*
 * Evaluation relies on the order the constructor sets up: it clamps outside the key range, then
 * finds the surrounding pair by binary search and blends their values and tangents.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    Keyframe a{t0, v0}, b{t1, v1};
    float slope = Slope(a, b);
    // The slope is the same in either direction, so the line survives the constructor's sort even
    // when t1 is before t0.
    a.inTangent = a.outTangent = b.inTangent = b.outTangent = slope;
    return AnimationCurve({a, b});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value}, {t1, value}});
}

float AnimationCurve::Slope(const Keyframe& a, const Keyframe& b) {
    float dt = b.time - a.time;
    return dt != 0 ? (b.value - a.value) / dt : 0;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written so that NaN falls to the first key.
    if (!(time >= keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above guarantee a key on each side. Taking the first key strictly later than
    // time keeps dt above zero, and at a shared time the last of those keys wins.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are per unit of time, so dt scales them to s. EaseInOut(0, 0, 1, 10) at 0.25 gives
    // 0.15625 * 10 = 1.5625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (3 * s2 - 2 * s3) * b.value +
           (s3 - s2) * dt * b.inTangent;
}

}  // namespace engine
