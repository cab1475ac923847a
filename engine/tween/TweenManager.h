#pragma once
#include "engine/scene/World.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

template <typename Self>
class TweenBase;
class Sequence;

// Owns and runs the tweens of one World, in the World's tween phase.
//
// A tween created before that phase (in Update, a routine, input handling or
// between frames) takes its first step in the same frame; one created during
// the phase (in a tween callback) or after it (LateUpdate) takes its first
// step in the next frame. Scaled tweens advance by Time::deltaTime, unscaled
// ones by Time::unscaledDeltaTime. Tweens are stepped in creation order.
//
// Lookups by id see top-level tweens only, never those nested in a sequence.
// Complete, Goto and Restart asked for from inside one of the tween's own
// callbacks take effect when that walk has finished, so each callback still
// fires exactly once; Kill always takes effect at once.
class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current World.
    static TweenManager& Get();

    // Each returns how many tweens it reached. An object given as id also
    // reaches the tweens it is the target of.
    int Kill(const TweenId& id, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const TweenId& id);
    int Pause(const TweenId& id);
    int Play(const TweenId& id);
    int Restart(const TweenId& id);
    int Goto(const TweenId& id, float position, bool andPlay = false);
    // True while a live, unfinished tween has the id (paused ones count).
    bool IsTweening(const TweenId& id) const;
    // Live top-level tweens, paused and finished-but-kept ones included.
    int ActiveCount() const;

    // One frame: the World's tween phase calls it.
    void Update();

    // A new top-level tween owned by this manager (for tween factories).
    template <typename Core>
    std::shared_ptr<Core> Create(Object* target = nullptr) {
        auto core = std::make_shared<Core>();
        core->manager = this;
        core->serial = ++serial_;
        if (target) {
            core->target.Set(target);
            Register(*core);
        }
        tweens_.push_back(core);
        return core;
    }

private:
    template <typename Self>
    friend class TweenBase;
    friend class Sequence;
    friend class detail::TweenCore;
    using Core = detail::TweenCore;

    void Advance(Core& t, double dt);
    template <typename F>
    void Walk(Core& t, F&& step);
    void Settle(Core& t);
    void DoComplete(Core& t);
    void DoGoto(Core& t, double position, bool andPlay);
    void DoRestart(Core& t);

    // For handles.
    void KillTween(Core& t, bool complete);
    void CompleteTween(Core& t);
    void GotoTween(Core& t, double position, bool andPlay);
    void RestartTween(Core& t);
    void Register(Core& t);
    void Unregister(Core& t);
    void Nest(Core& child);
    // Ends a tree without callbacks (its target is gone).
    void Abort(Core& root);
    void KillNow(Core& t);

    std::vector<std::shared_ptr<Core>> Matches(const TweenId& id) const;
    void Compact();

    World& world_;
    World::PhaseToken phaseToken_ = 0;
    std::vector<std::shared_ptr<Core>> tweens_;
    std::unordered_map<TweenId, std::vector<Core*>, TweenIdHash> byId_;
    std::unordered_map<int, std::vector<Core*>> byTarget_;
    std::uint64_t serial_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
