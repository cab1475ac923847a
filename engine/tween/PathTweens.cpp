/*
 * Moves a transform along a Path. DOPath and DOLocalPath share MakePath, which creates a PathCore
 * in the tween manager of the transform's world and fills its fields. Startup builds the Path from
 * those fields, so they must be set before it and it must run before Render, which maps eased time
 * to a fraction of the path's length.
 */
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <optional>

namespace engine {
namespace {

// The path is fixed at start-up, from the position then through the waypoints.
class PathCore final : public detail::TweenCore {
public:
    bool local = false;
    Transform* transform = nullptr;
    std::vector<Vector3> waypoints;
    PathType type = PathType::Linear;
    bool closed = false;

private:
    void Startup() override {
        std::vector<Vector3> points;
        points.reserve(waypoints.size() + 1);
        // Read at start-up, not at creation, so the path begins wherever the transform is by then.
        // The waypoints must be in the same space, local or world.
        points.push_back(local ? transform->localPosition() : transform->position());
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        path_.emplace(std::move(points), type, closed);
    }

    void Render(const detail::MoveContext&) override {
        bool backwards = loopType == LoopType::Yoyo && (cycle & 1);
        // Without a duration there is nothing to divide by: a forward cycle shows the end, a
        // backward one the start.
        double t = duration > 0 ? RenderedTime() / duration : (backwards ? 0 : 1);
        // An ease that overshoots, such as OutBack, is held at the path's ends by PointAtFraction.
        Vector3 p = path_->PointAtFraction(EvaluateEase(ease, static_cast<float>(t)));
        if (local) transform->SetLocalPosition(p);
        else transform->SetPosition(p);
    }

    std::optional<Path> path_;
};

Tween MakePath(Transform* t, bool local, std::vector<Vector3> waypoints, float duration, PathType type,
               bool closed) {
    if (!t) {
        Log::Warning("tween: a path tween without a transform");
        return {};
    }
    auto core = t->world().Service<TweenManager>().Create<PathCore>(t);
    core->local = local;
    core->transform = t;
    core->waypoints = std::move(waypoints);
    core->type = type;
    core->closed = closed;
    core->duration = std::max(0.0, detail::Seconds(duration));
    return Tween(core);
}

}  // namespace

Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, bool closed) {
    return MakePath(t, false, std::move(waypoints), duration, type, closed);
}

Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, bool closed) {
    return MakePath(t, true, std::move(waypoints), duration, type, closed);
}

}  // namespace engine
