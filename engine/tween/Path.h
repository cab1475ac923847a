#pragma once
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

enum class PathType { Linear, CatmullRom };

// A curve through points, straight or Catmull-Rom, optionally closed back to
// its first point, measured so that it can be walked at constant speed.
// Catmull-Rom ends are continued by mirroring the neighbouring point.
class Path {
public:
    // resolution: measuring steps per segment of a curved path.
    explicit Path(std::vector<Vector3> points, PathType type = PathType::Linear, bool closed = false,
                  int resolution = 10);

    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // The point reached after this fraction of the length (0..1, clamped);
    // 0 is the first point, 1 the last (the first again when closed).
    Vector3 PointAtFraction(float fraction) const;
    Vector3 PointAtDistance(float distance) const;
    // count points at equal distances along the curve, at fractions k / count
    // for k = 1..count: the start is left out, the end included (on a closed
    // path that is the start, so the points go evenly round the ring).
    std::vector<Vector3> SampleEvenly(int count) const;

    const std::vector<Vector3>& points() const { return points_; }
    PathType type() const { return type_; }
    bool closed() const { return closed_; }

private:
    int SegmentCount() const;
    // Segment i at u in [0, 1].
    Vector3 Evaluate(int segment, float u) const;
    Vector3 ControlPoint(int index) const;
    Vector3 End() const;

    std::vector<Vector3> points_;
    PathType type_;
    bool closed_;
    int steps_;                   // measuring steps per segment
    std::vector<float> lengths_;  // cumulative length at each step boundary, from 0
};

}  // namespace engine
