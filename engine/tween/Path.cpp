/*
 * Measures a path once and then walks it by distance. The constructor samples each segment at
 * equal parameter steps and stores the running length at each boundary; PointAtDistance searches
 * that table and turns the place found back into a segment and a parameter for Evaluate. With
 * fewer than two points the table stays empty, and lookups give the single point or a default
 * vector.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A straight segment is exact with one step. The closed flag is dropped for a single point, which
// has nothing to close.
Path::Path(std::vector<Vector3> points, PathType type, bool closed, int resolution)
    : points_(std::move(points)), type_(type), closed_(closed && points_.size() > 1),
      steps_(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    int segments = SegmentCount();
    if (segments == 0) return;
    lengths_.reserve(static_cast<std::size_t>(segments * steps_ + 1));
    lengths_.push_back(0);
    Vector3 previous = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= steps_; ++k) {
            Vector3 p = Evaluate(s, static_cast<float>(k) / static_cast<float>(steps_));
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
}

int Path::SegmentCount() const {
    int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

// Closed paths wrap, so index -1 of 4 points is 3. Open ones mirror past the end, which needs at
// least two points.
Vector3 Path::ControlPoint(int index) const {
    int n = static_cast<int>(points_.size());
    if (closed_) return points_[static_cast<std::size_t>(((index % n) + n) % n)];
    if (index < 0) return points_[0] * 2.0f - points_[1];
    if (index >= n) return points_[static_cast<std::size_t>(n - 1)] * 2.0f - points_[static_cast<std::size_t>(n - 2)];
    return points_[static_cast<std::size_t>(index)];
}

// The curve passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the bend.
Vector3 Path::Evaluate(int segment, float u) const {
    Vector3 p1 = ControlPoint(segment), p2 = ControlPoint(segment + 1);
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    Vector3 p0 = ControlPoint(segment - 1), p3 = ControlPoint(segment + 2);
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 Path::End() const { return closed_ ? points_.front() : points_.back(); }

Vector3 Path::PointAtDistance(float distance) const {
    if (points_.empty()) return {};
    if (lengths_.empty() || distance <= 0) return points_.front();
    if (distance >= Length()) return End();
    // The step that holds the distance, then the place inside it.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // With lengths 0, 2, 5 and distance 3, step is 1 and within is 1/3.
    int step = static_cast<int>(it - lengths_.begin()) - 1;
    float a = lengths_[static_cast<std::size_t>(step)], b = lengths_[static_cast<std::size_t>(step + 1)];
    float within = b > a ? (distance - a) / (b - a) : 0.0f;
    int segment = step / steps_;
    // With 10 steps per segment, halfway through step 23 is segment 2 at u = 0.35.
    float u = (static_cast<float>(step % steps_) + within) / static_cast<float>(steps_);
    return Evaluate(segment, u);
}

Vector3 Path::PointAtFraction(float fraction) const {
    if (points_.empty()) return {};
    if (fraction <= 0) return points_.front();
    if (fraction >= 1) return End();
    return PointAtDistance(fraction * Length());
}

std::vector<Vector3> Path::SampleEvenly(int count) const {
    std::vector<Vector3> out;
    for (int k = 1; k <= count; ++k) out.push_back(PointAtFraction(static_cast<float>(k) / static_cast<float>(count)));
    return out;
}

}  // namespace engine
