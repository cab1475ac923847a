#pragma once
#include "engine/core/Lifeline.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

#include <functional>
#include <memory>

namespace engine {

class Object;

// What every tween handle (Tween, Sequence) can do. Settings return the handle
// so they chain: DOLocalMove(t, to, 0.3f).SetEase(Ease::Linear).OnComplete(f).
//
// A handle is a weak reference. Once its tween has died (killed, completed
// with auto-kill, or ended because its target was destroyed) every call does
// nothing and queries answer as for a dead tween; a default handle is dead.
// Controls on a tween nested in a sequence are refused with a warning: the
// sequence drives it.
//
// Defaults: ease OutQuad (sequences Linear), one loop, no delay, scaled time,
// auto-kill on.
template <typename Self>
class TweenBase {
public:
    Self& SetEase(Ease ease);
    // Before the first step only; in a sequence the delay moves the tween later.
    Self& SetDelay(float seconds);
    // -1 loops for ever (not inside a sequence, where it plays once). On a
    // sequence, Incremental repeats like Restart.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetId(TweenId id);
    // The object whose destruction ends the tween silently, and by which it is found.
    Self& SetTarget(Object* target);
    // Binds the tween to an owner (any engine Object, usually the component
    // whose `this` its callbacks capture): from the owner's Destroy call on the
    // tween, with the sequence it is in, ends silently. Links add up.
    Self& LinkTo(Lifeline owner);
    // True: advance by unscaled time (runs while timeScale is 0).
    Self& SetUpdate(bool ignoreTimeScale);
    // False: the tween stays alive, complete, after its end (to be restarted or killed).
    Self& SetAutoKill(bool autoKill);

    // Once, at the first step (after the delay).
    Self& OnStart(std::function<void()> callback);
    // After every step that moved it.
    Self& OnUpdate(std::function<void()> callback);
    // At the end of every loop, the last included.
    Self& OnStepComplete(std::function<void()> callback);
    // At the end of the last loop (for a nested tween: each time its sequence passes its end).
    Self& OnComplete(std::function<void()> callback);
    // When killed (also by auto-kill after completing); not when its target was destroyed.
    Self& OnKill(std::function<void()> callback);

    // complete: first jump to the end, firing what is left (OnComplete once).
    void Kill(bool complete = false);
    // Jumps to the end firing what is left; an endless loop ends with its current cycle.
    void Complete();
    void Pause();
    void Play();
    // Back to the start (start values shown) and plays again, delay included.
    void Restart();
    // Jumps to a position (seconds, loops included, delay skipped) without
    // callbacks; pauses unless andPlay.
    void Goto(float position, bool andPlay = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds; infinite for an endless loop when loops are included.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    // A routine may wait for the tween: `co_await tween;` resumes (in a
    // later frame) once it has completed or died.
    detail::WaitAwaiter operator co_await() const;

    bool operator==(const TweenBase& o) const { return !core_.owner_before(o.core_) && !o.core_.owner_before(core_); }

protected:
    TweenBase() = default;
    explicit TweenBase(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    // The live tween, or null.
    std::shared_ptr<detail::TweenCore> Lock() const;
    // The live top-level tween, or null with a warning when it is nested.
    std::shared_ptr<detail::TweenCore> LockTopLevel(const char* what) const;
    Self& self() { return static_cast<Self&>(*this); }

    std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace engine
