// The preset tweens and curved flights of TransformExtension.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "framework/MathHelper.h"
#include "framework/TransformExtension.h"

namespace Tarnwick::Extensions {

namespace {

using engine::Vector3;
using Helpers::MathHelper;

// A breathing pose lasts 0.1, so the three poses of DOBreathe or DOBreatheY take 0.3 in all.
constexpr float kBreatheStep = 0.1f;

// The straight line between two points, measured in x and y only. When the ends differ in y, k1
// and k2 are opposite directions; for a level line both are (0, -1, 0), so either choice bows the
// curve towards lower y.
struct Chord {
    Vector3 middle;  // at the start's z
    Vector3 k1, k2;  // the two ways the control point may lie from the middle
    float length = 0;
};

Chord ChordOf(Vector3 start, Vector3 end) {
    const float dx = end.x - start.x, dy = end.y - start.y;
    Chord chord{{start.x + dx / 2, start.y + dy / 2, start.z}, {0, -1, 0}, {0, -1, 0}, std::sqrt(dx * dx + dy * dy)};
    // The sign factor gives k1 the positive y whichever way the line runs: dx 3, dy 4 gives (-0.6,
    // 0.8) and dx 3, dy -4 gives (0.6, 0.8). Level or zero-length lines skip this and keep the
    // defaults.
    if (dy != 0) {
        // unit(-dx/dy, 1, 0) and its opposite, without dividing by a small dy.
        chord.k1 = Vector3{-dx, dy, 0}.normalized() * (dy > 0 ? 1.0f : -1.0f);
        chord.k2 = -chord.k1;
    }
    return chord;
}

// The direction the node faces (its right axis) to look from `from` to `to`.
Vector3 Heading(Vector3 from, Vector3 to) { return MathHelper::Angle(from, to, Vector3::right()); }

// The common driver of the local and world flights: t runs from 0 to 1 and the position is
// computed afresh from the points at each step. The closure owns the points and the callback, but
// holds the node as a plain pointer.
engine::Tween Curve(engine::Transform* node, std::vector<Vector3> points, float duration,
                    TransformExtension::CurveStep onStep, bool local) {
    return engine::DOVirtual(0.0f, 1.0f, duration,
                             [node, points = std::move(points), onStep = std::move(onStep), local](float t) {
                                 const Vector3 p = MathHelper::Beizer(points, t);
                                 // The callback runs before the node moves, so it can still read
                                 // the old position. DOBeizerButterfly relies on this to get its
                                 // heading from the old point to the new one.
                                 if (onStep) onStep(p);
                                 if (local) node->SetLocalPosition(p);
                                 else node->SetPosition(p);
                             })
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(node);
}

// Each pair is one step: the x and y tweens run together, and the next pair starts after them. The
// z scale is not touched.
engine::Sequence ScaleSteps(engine::Transform* node, std::initializer_list<std::pair<float, float>> steps) {
    engine::Sequence seq = engine::Sequence::Create();
    for (const auto& [x, y] : steps)
        seq.Append(engine::DOScaleX(node, x, kBreatheStep)).Join(engine::DOScaleY(node, y, kBreatheStep));
    // The sequence is tagged with the node's instance id, while the curve and rotation tweens here
    // are tied to the node by SetTarget.
    return seq.SetId(node->GetInstanceID());
}

}  // namespace

// Narrow and tall, then wide and low, then rest. The targets are absolute, so a node that rested
// at scale 2 ends at 1 in x and y.
engine::Sequence TransformExtension::DOBreathe(engine::Transform* node) {
    return ScaleSteps(node, {{0.95f, 1.05f}, {1.05f, 0.95f}, {1, 1}});
}

engine::Sequence TransformExtension::DOBreatheY(engine::Transform* node) {
    engine::Sequence seq = engine::Sequence::Create();
    for (float y : {1.05f, 0.95f, 1.0f}) seq.Append(engine::DOScaleY(node, y, kBreatheStep));
    return seq.SetId(node->GetInstanceID());
}

engine::Sequence TransformExtension::DOScale(engine::Transform* node, float start, float middle, float middleDuration,
                                             float end, float endDuration) {
    return DOScale(node, Vector3{start, start, start}, Vector3{middle, middle, middle}, middleDuration,
                   Vector3{end, end, end}, endDuration);
}

engine::Sequence TransformExtension::DOScale(engine::Transform* node, Vector3 start, Vector3 middle,
                                             float middleDuration, Vector3 end, float endDuration) {
    // The start scale is applied during the call, not when the sequence first plays, so it shows
    // at once even if the sequence is played later.
    node->SetLocalScale(start);
    return engine::Sequence::Create()
        .Append(engine::DOScale(node, middle, middleDuration))
        .Append(engine::DOScale(node, end, endDuration));
}

engine::Sequence TransformExtension::DOScaleY(engine::Transform* node, float start, float middle, float middleDuration,
                                              float end, float endDuration) {
    // Start goes to all three axes but the tweens below move only y, so x and z stay at start.
    node->SetLocalScale({start, start, start});
    return engine::Sequence::Create()
        .Append(engine::DOScaleY(node, middle, middleDuration))
        .Append(engine::DOScaleY(node, end, endDuration));
}

engine::Sequence TransformExtension::DOLocalMove(engine::Transform* node, Vector3 middle, float middleDuration,
                                                 Vector3 end, float endDuration) {
    // The ease is set last, on the sequence as a whole rather than on a single move.
    return engine::Sequence::Create()
        .Append(engine::DOLocalMove(node, middle, middleDuration))
        .Append(engine::DOLocalMove(node, end, endDuration))
        .SetEase(engine::Ease::Linear);
}

engine::Sequence TransformExtension::DOLocalMove(engine::Transform* node, Vector3 middle1, float duration1,
                                                 Vector3 middle2, float duration2, Vector3 end, float endDuration) {
    return engine::Sequence::Create()
        .Append(engine::DOLocalMove(node, middle1, duration1))
        .Append(engine::DOLocalMove(node, middle2, duration2))
        .Append(engine::DOLocalMove(node, end, endDuration))
        .SetEase(engine::Ease::Linear);
}

engine::Tween TransformExtension::DOLocalBeizer(engine::Transform* node, std::vector<Vector3> points, float duration,
                                                CurveStep onStep) {
    return Curve(node, std::move(points), duration, std::move(onStep), true);
}

engine::Tween TransformExtension::DOBeizer(engine::Transform* node, std::vector<Vector3> points, float duration,
                                           CurveStep onStep) {
    return Curve(node, std::move(points), duration, std::move(onStep), false);
}

engine::Tween TransformExtension::DOLocalBeizer(engine::Transform* node, Vector3 end, float duration) {
    // The start is read during the call, so a flight built now and played later still begins from
    // this position.
    const Vector3 p = node->localPosition();
    const Chord chord = ChordOf(p, end);
    // A tenth of the world arc's bulge: local moves are short hops.
    const Vector3 control = chord.middle + chord.k1 * (chord.length * 0.1f);
    // The end takes the start's z, which keeps the curve in one z plane. From (0, 0) to (3, 4) the
    // control point is (1.5, 2) + (-0.6, 0.8) * 0.5 = (1.2, 2.4).
    return DOLocalBeizer(node, {p, control, {end.x, end.y, p.z}}, duration);
}

// Of the two candidates the one nearer the world origin wins, and a tie takes p1. From (0, 0) to
// (3, 4) they are (-1.5, 6) and (4.5, -2), at distances of about 6.2 and 4.9, so the second is
// used.
Vector3 TransformExtension::ArcControlPoint(Vector3 start, Vector3 end) {
    const Chord chord = ChordOf(start, end);
    const Vector3 p1 = chord.middle + chord.k1 * chord.length;
    const Vector3 p2 = chord.middle + chord.k2 * chord.length;
    return p1.magnitude() > p2.magnitude() ? p2 : p1;
}

// Longer flights take longer, by distance in x and y: 7.5 units between 0.5 and 1.2 gives 0.85,
// and 15 units gives the longest.
float TransformExtension::FlightDuration(Vector3 from, Vector3 to, float shortest, float longest) {
    const float d = std::hypot(to.x - from.x, to.y - from.y);
    return engine::Mathf::Lerp(shortest, longest, d / 15.0f);
}

engine::Tween TransformExtension::DOBeizer(engine::Transform* node, Vector3 start, Vector3 end, float duration) {
    return DOBeizer(node, {start, ArcControlPoint(start, end), {end.x, end.y, start.z}}, duration);
}

engine::Tween TransformExtension::DOBeizer(engine::Transform* node, Vector3 end, float duration) {
    return DOBeizer(node, node->position(), end, duration);
}

engine::Tween TransformExtension::DOBeizer(engine::Transform* node, Vector3 end) {
    return DOBeizer(node, end, FlightDuration(node->position(), end, 0.5f, 1.2f));
}

engine::Tween TransformExtension::DOBeizer(engine::Transform* node, Vector3 start, Vector3 end) {
    return DOBeizer(node, start, end, FlightDuration(node->position(), end, 0.5f, 1.2f));
}

// First turns the node on the spot towards the flight, then flies while turning it along the
// curve, so the whole takes turnTime plus duration. The bend is k1, without the choice
// ArcControlPoint makes.
engine::Sequence TransformExtension::DOBeizerButterfly(engine::Transform* node, Vector3 end, Vector3 eulerOffset) {
    const Vector3 p = node->position();
    const float duration = FlightDuration(p, end, 0.5f, 1.4f);
    const Chord chord = ChordOf(p, end);
    std::vector<Vector3> curve{p, chord.middle + chord.k1 * chord.length, {end.x, end.y, p.z}};
    // The point at t = 0.01 stands in for the curve's initial direction. This must be computed
    // before the curve is moved into the flight below.
    const Vector3 facing = Heading(p, MathHelper::Beizer(curve, 0.01f)) + eulerOffset;
    // One full turn takes 1, so a 90 degree difference takes 0.25. The raw angles are subtracted
    // without wrapping.
    const float turnTime = (facing - node->eulerAngles()).magnitude() / 360.0f;
    auto face = [node, eulerOffset](Vector3 next) { node->SetEulerAngles(eulerOffset + Heading(node->position(), next)); };
    return engine::Sequence::Create()
        .Append(engine::DORotate(node, facing, turnTime, engine::RotateMode::FastBeyond360))
        .Append(DOBeizer(node, std::move(curve), duration, face));
}

engine::Tween TransformExtension::DOShakeRotateZ(engine::Transform* node, float strength, float count,
                                                 float duration) {
    // The resting angle is taken once, so the swings stay centred on it. Count is the number of
    // half waves: with 4 and strength 10 the node first peaks at +10 when p is 1/8 and ends back
    // at start, while a fractional count ends tilted.
    const float start = node->eulerAngles().z;
    return engine::DOVirtual(0.0f, 1.0f, duration,
                             [node, start, strength, count](float p) {
                                 // x and y are read again at each step, so another tween may turn
                                 // them meanwhile.
                                 const Vector3 e = node->eulerAngles();
                                 node->SetEulerAngles(
                                     {e.x, e.y, start + strength * std::sin(p * std::numbers::pi_v<float> * count)});
                             })
        .SetTarget(node);
}

engine::Tween TransformExtension::DORotateZ(engine::Transform* node, float endAngle, float duration) {
    // The z angle is tweened as a plain number, not by the shortest turn: a reading of 350 with a
    // target of 10 goes down through 180.
    return engine::DOTo([node] { return node->eulerAngles().z; },
                        [node](float z) {
                            const Vector3 e = node->eulerAngles();
                            node->SetEulerAngles({e.x, e.y, z});
                        },
                        endAngle, duration)
        .SetTarget(node);
}

}  // namespace Tarnwick::Extensions
