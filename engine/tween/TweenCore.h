#pragma once
#include "engine/core/Lifeline.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TweenManager;

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

class TweenCore;
class SequenceCore;

// Shared so that a callback may replace or kill its own tween while it runs.
using Callback = std::shared_ptr<const std::function<void()>>;
Callback MakeCallback(std::function<void()> fn);

// Boundaries closer than this count as reached: far below a frame, far above
// the rounding of summed frame times.
inline constexpr double kTimeEpsilon = 1e-6;

// Seconds as written: 0.3f is taken as 0.3, so that frame times summing to
// 0.3 land on it exactly.
double Seconds(float seconds);

// One walk through a tween tree. It stops as soon as a callback kills the
// root. Jumps asked for from inside a walk wait until it ends (see
// TweenManager), so a walk never meets another walk of the same tree.
struct MoveContext {
    TweenCore* root = nullptr;
    bool fire = true;  // false for silent jumps (rewinds, Goto)

    bool Ok() const;
    MoveContext Silent() const { return {root, false}; }
};

// A jump asked for while the tween's own walk runs.
enum class PendingJump : std::uint8_t { None, Complete, Goto, Restart };

// The object a tween writes to, checked before every write: a tween whose
// target is destroyed (or being destroyed) ends without callbacks.
class TargetRef {
public:
    void Set(Object* object);
    bool IsSet() const { return life_.IsBound(); }
    bool Alive() const { return life_.Alive(); }
    int instanceId() const { return instanceId_; }

private:
    Lifeline life_;
    int instanceId_ = 0;
};

// The timeline of one tween or sequence: delay, cycles and loops, callbacks.
// Subclasses say what a position looks like (Render). Positions are in
// seconds; a cycle runs from 0 to duration.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings.
    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool autoKill = true;
    TweenId id;
    TargetRef target;
    std::vector<Lifeline> owners;  // LinkTo: the tween ends silently with any of them
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Links.
    TweenManager* manager = nullptr;
    SequenceCore* parent = nullptr;
    std::uint64_t serial = 0;  // creation order

    // State.
    bool alive = true;
    bool playing = true;
    bool complete = false;
    bool entered = false;  // reached its start (in the current pass of its parent)
    bool startupDone = false;
    bool startFired = false;
    int cycle = 0;
    double cyclePos = 0;
    double delayLeft = 0;
    // Top-level bookkeeping of walks and deferred jumps.
    bool walking = false;
    bool dying = false;  // killed with completion from inside its own walk
    PendingJump pending = PendingJump::None;
    double pendingPosition = 0;
    bool pendingPlay = false;

    bool IsNested() const { return parent != nullptr; }
    virtual bool IsSequence() const { return false; }
    double FullDuration() const;
    double FullPosition() const { return entered ? cycle * duration + cyclePos : 0; }
    // Target and owners alive: this tween alone, or it and every sequence it is in.
    bool LinksAlive() const;
    bool TreeLinksAlive() const;

    // Moves the playhead; backwards only for nested tweens and jumps.
    void MoveBy(double delta, const MoveContext& ctx);
    void MoveTo(double position, const MoveContext& ctx);
    // Shows the start again and forgets the pass; no callbacks.
    void Rewind(const MoveContext& ctx);
    // Forgets the pass: the next move enters anew. Values stay as they are.
    virtual void ResetPass();
    // Drops callbacks (and what they hold); nested tweens die with it.
    virtual void Release();

    // Value tweens only: false where the kind of tween has no such setting.
    virtual bool SetRelative(bool relative) { return false; }
    virtual bool MakeFrom(bool relative) { return false; }

    // Calls a callback when the walk fires them, unless a link of the tree is
    // gone (then the tree ends silently); false once the walk must stop.
    bool Fire(const Callback& callback, const MoveContext& ctx) const;

protected:
    // Reads start values, once, on first entry.
    virtual void Startup() {}
    // Shows the current cycle and cyclePos.
    virtual void Render(const MoveContext& ctx) = 0;
    // A restart or incremental cycle begins (cycle already counted).
    virtual void BeginCycle(const MoveContext& ctx) {}
    // Moving backwards into the end of the previous restart cycle.
    virtual void EndCycleBackward(const MoveContext& ctx) {}
    // Position inside the cycle as shown: yoyo's odd cycles run backwards.
    double RenderedTime() const;
    // Ends the whole tree silently when a target or owner of this tween, or of
    // a sequence it is in, is gone.
    bool CheckLinks(const MoveContext& ctx);

private:
    void Enter(const MoveContext& ctx);
    void MoveForward(double delta, const MoveContext& ctx);
    void MoveBackward(double delta, const MoveContext& ctx);
    bool RenderAndUpdate(const MoveContext& ctx);
};

}  // namespace detail
}  // namespace engine
