/*
 * Implements the handle operations shared by Tween and Sequence. A call turns the weak reference
 * into a temporary owner through Lock, or through LockTopLevel for what a parent sequence
 * controls, and does nothing when that gives null. Settings write into the core's fields, while
 * jumps, restarts and kills go through the core's manager. Waiting is the exception: it keeps a
 * weak reference and tests the core by itself.
 */
#include "engine/tween/TweenBase.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>
#include <string>

namespace engine {

using detail::Seconds;

// A dying core is refused even while `alive` is still set, so calls made on it in the meantime
// change nothing. The returned pointer keeps the core in memory while the caller uses it, even if
// that use kills the tween.
template <typename Self>
std::shared_ptr<detail::TweenCore> TweenBase<Self>::Lock() const {
    auto c = core_.lock();
    return c && c->alive && !c->dying ? c : nullptr;
}

// A dead handle gives null without a warning; only a live nested tween is reported.
template <typename Self>
std::shared_ptr<detail::TweenCore> TweenBase<Self>::LockTopLevel(const char* what) const {
    auto c = Lock();
    if (c && c->IsNested()) {
        Log::Warning(std::string("tween: ") + what + " is refused on a tween inside a sequence");
        return nullptr;
    }
    return c;
}

// ---- settings ---------------------------------------------------------------------

template <typename Self>
Self& TweenBase<Self>::SetEase(Ease ease) {
    if (auto c = Lock()) c->ease = ease;
    return self();
}

template <typename Self>
Self& TweenBase<Self>::SetDelay(float seconds) {
    auto c = LockTopLevel("SetDelay");
    if (!c) return self();
    // Both flags are needed: a silent move enters the tween without firing OnStart, and a rewind
    // clears `entered` but leaves `startFired`.
    if (c->entered || c->startFired) {
        Log::Warning("tween: SetDelay after the tween started is ignored");
        return self();
    }
    // `delay` is the setting and `delayLeft` the countdown, so both change for the new value to
    // count at once. Negative delays become 0.
    c->delay = c->delayLeft = std::max(0.0, Seconds(seconds));
    return self();
}

template <typename Self>
Self& TweenBase<Self>::SetLoops(int loops, LoopType type) {
    if (auto c = LockTopLevel("SetLoops")) {
        // Any negative count becomes -1, which FullDuration reads as endless, and 0 becomes 1: -5
        // gives -1, 0 gives 1, 3 stays 3.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return self();
}

template <typename Self>
Self& TweenBase<Self>::SetId(TweenId id) {
    if (auto c = Lock()) {
        // The manager must take the tween out under its old id before the field changes, and enter
        // it again under the new one.
        c->manager->Unregister(*c);
        c->id = std::move(id);
        c->manager->Register(*c);
    }
    return self();
}

template <typename Self>
Self& TweenBase<Self>::SetTarget(Object* target) {
    if (auto c = Lock()) {
        // Same order as in SetId, as tweens are also found by their target.
        c->manager->Unregister(*c);
        c->target.Set(target);
        c->manager->Register(*c);
    }
    return self();
}

template <typename Self>
Self& TweenBase<Self>::LinkTo(Lifeline owner) {
    // Owners are only added here, and LinksAlive wants every one of them alive, so the first to go
    // ends the tween.
    if (auto c = Lock()) c->owners.push_back(owner);
    return self();
}

template <typename Self>
Self& TweenBase<Self>::SetUpdate(bool ignoreTimeScale) {
    if (auto c = Lock()) c->unscaled = ignoreTimeScale;
    return self();
}

template <typename Self>
Self& TweenBase<Self>::SetAutoKill(bool autoKill) {
    if (auto c = Lock()) c->autoKill = autoKill;
    return self();
}

template <typename Self>
Self& TweenBase<Self>::OnStart(std::function<void()> callback) {
    // A later call replaces the earlier callback, and an empty function clears it, because
    // MakeCallback turns it into null.
    if (auto c = Lock()) c->onStart = detail::MakeCallback(std::move(callback));
    return self();
}

template <typename Self>
Self& TweenBase<Self>::OnUpdate(std::function<void()> callback) {
    if (auto c = Lock()) c->onUpdate = detail::MakeCallback(std::move(callback));
    return self();
}

template <typename Self>
Self& TweenBase<Self>::OnStepComplete(std::function<void()> callback) {
    if (auto c = Lock()) c->onStepComplete = detail::MakeCallback(std::move(callback));
    return self();
}

template <typename Self>
Self& TweenBase<Self>::OnComplete(std::function<void()> callback) {
    if (auto c = Lock()) c->onComplete = detail::MakeCallback(std::move(callback));
    return self();
}

template <typename Self>
Self& TweenBase<Self>::OnKill(std::function<void()> callback) {
    if (auto c = Lock()) c->onKill = detail::MakeCallback(std::move(callback));
    return self();
}

// ---- control ------------------------------------------------------------------------

template <typename Self>
void TweenBase<Self>::Kill(bool complete) {
    if (auto c = LockTopLevel("Kill")) c->manager->KillTween(*c, complete);
}

template <typename Self>
void TweenBase<Self>::Complete() {
    if (auto c = LockTopLevel("Complete")) c->manager->CompleteTween(*c);
}

template <typename Self>
void TweenBase<Self>::Pause() {
    // Only the flag changes; position and remaining delay stay, so Play carries on from the same
    // point.
    if (auto c = LockTopLevel("Pause")) c->playing = false;
}

template <typename Self>
void TweenBase<Self>::Play() {
    if (auto c = LockTopLevel("Play")) c->playing = true;
}

template <typename Self>
void TweenBase<Self>::Restart() {
    if (auto c = LockTopLevel("Restart")) c->manager->RestartTween(*c);
}

template <typename Self>
void TweenBase<Self>::Goto(float position, bool andPlay) {
    if (auto c = LockTopLevel("Goto")) c->manager->GotoTween(*c, Seconds(position), andPlay);
}

// ---- queries ----------------------------------------------------------------------------

template <typename Self>
bool TweenBase<Self>::IsActive() const {
    return Lock() != nullptr;
}

template <typename Self>
bool TweenBase<Self>::IsPlaying() const {
    auto c = Lock();
    // The delay is not considered, so a tween still waiting to start can answer true.
    return c && c->playing && !c->complete;
}

template <typename Self>
bool TweenBase<Self>::IsComplete() const {
    auto c = Lock();
    return c && c->complete;
}

template <typename Self>
float TweenBase<Self>::Duration(bool includeLoops) const {
    auto c = Lock();
    if (!c) return 0;
    return static_cast<float>(includeLoops ? c->FullDuration() : c->duration);
}

template <typename Self>
float TweenBase<Self>::Elapsed(bool includeLoops) const {
    auto c = Lock();
    // Not yet entered means still in its delay or rewound. Without loops the answer is the
    // position in the current cycle, which counts up from 0 even in a backward Yoyo cycle.
    if (!c || !c->entered) return 0;
    return static_cast<float>(includeLoops ? c->FullPosition() : c->cyclePos);
}

template <typename Self>
int TweenBase<Self>::CompletedLoops() const {
    auto c = Lock();
    if (!c) return 0;
    // `cycle` is not advanced past the last loop: after 3 loops it is 2, so a complete tween
    // answers with `loops` instead. An endless one that was completed answers 1.
    return c->complete ? std::max(1, c->loops) : c->cycle;
}

template <typename Self>
detail::WaitAwaiter TweenBase<Self>::operator co_await() const {
    // The weak copy lets the handle go away during the wait and does not keep the tween alive.
    // Completion is tested too, since without auto-kill the tween never dies by itself; a paused
    // tween keeps the routine waiting.
    return WaitUntil([weak = core_] {
        auto c = weak.lock();
        return !c || !c->alive || c->complete;
    });
}

// The member definitions are in this .cpp, so other translation units link against these
// instantiations; another handle type would need its own line.
template class TweenBase<Tween>;
template class TweenBase<Sequence>;

}  // namespace engine
