#pragma once
#include <vector>

namespace engine {

// One key of an AnimationCurve: the value at a time, and the slopes the curve
// arrives with (in) and leaves with (out).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

// A value over time given by keys. Between two keys it is the cubic Hermite
// curve their tangents shape (tangents equal to the slope between the keys
// make it straight); before the first key it holds the first value, after
// the last the last. Keys sharing a time make a step. No keys: 0 throughout.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Kept in time order; keys sharing a time keep the order given.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // value from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);
    // The slope of the straight line from a to b; 0 when they share a time.
    static float Slope(const Keyframe& a, const Keyframe& b);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
