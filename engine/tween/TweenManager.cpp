/*
 * Steps the top-level tweens of one World each frame and carries out kills and jumps on them.
 * Update passes each live tween to Advance, which uses up the delay and moves the playhead inside
 * Walk; Settle then runs jumps that callbacks asked for meanwhile and ends finished tweens. The
 * shared list tweens_ owns the tweens, while the two lookup maps hold raw pointers, so a tween has
 * to be unregistered before the list lets go of it. Killed and nested tweens stay in the list
 * until Compact, which runs only at the two ends of Update.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace engine {

using detail::MoveContext;
using detail::PendingJump;

TweenManager::TweenManager(World& world) : world_(world) {
    phaseToken_ = world_.AddPhaseHandler(FramePhase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    world_.RemovePhaseHandler(phaseToken_);
    // Released directly, not through KillNow, so no onKill runs while the manager is being
    // destroyed.
    for (auto& t : tweens_) t->Release();
}

TweenManager& TweenManager::Get() { return World::Current().Service<TweenManager>(); }

// ---- frame ----------------------------------------------------------------

void TweenManager::Update() {
    const double scaled = Time::deltaTimeAsDouble();
    const double unscaled = Time::unscaledDeltaTimeAsDouble();
    Compact();
    // Tweens made by callbacks during the walk wait for the next frame.
    const std::size_t n = tweens_.size();
    // By index, because a callback that creates a tween can grow the vector and invalidate
    // iterators. Nothing is erased during the loop, so a tween killed by its own callback is still
    // there when its walk returns.
    for (std::size_t i = 0; i < n; ++i) {
        Core* t = tweens_[i].get();
        if (!t->alive || t->parent) continue;
        // Checked here too, not only when it moves: a paused, delayed or
        // finished-but-kept tween must not outlive its target or owners.
        if (!t->LinksAlive()) Abort(*t);
        else Advance(*t, t->unscaled ? unscaled : scaled);
    }
    Compact();
}

void TweenManager::Advance(Core& t, double dt) {
    if (!t.playing || t.complete || t.dying) return;
    if (t.delayLeft > 0) {
        t.delayLeft -= dt;
        if (t.delayLeft > detail::kTimeEpsilon) return;
        // Time left over from the delay goes into the first move: with 0.010 s of delay left and a
        // 0.016 s frame, the tween moves by 0.006 s. The max covers a remainder within
        // kTimeEpsilon, which counts as no time left.
        dt = std::max(0.0, -t.delayLeft);
        t.delayLeft = 0;
    } else if (dt <= 0 && t.entered) {
        // A frame without time is skipped only once the tween has entered; before that it still
        // gets its first move.
        return;
    }
    Walk(t, [&] { t.MoveBy(dt, MoveContext{&t, true}); });
}

// Runs one step with walking set, which makes jumps asked for by callbacks wait in t.pending. The
// tween may be dead on return, since Settle can kill it.
template <typename F>
void TweenManager::Walk(Core& t, F&& step) {
    t.walking = true;
    step();
    t.walking = false;
    Settle(t);
}

void TweenManager::Settle(Core& t) {
    // Jumps asked for during the walk, each one a walk of its own.
    while (t.alive && t.pending != PendingJump::None) {
        // Cleared before the jump runs, so that a callback fired by this jump can ask for another,
        // which the loop then picks up. There is one slot: the latest request replaces an earlier
        // one.
        PendingJump jump = std::exchange(t.pending, PendingJump::None);
        t.walking = true;
        if (jump == PendingJump::Complete) DoComplete(t);
        else if (jump == PendingJump::Goto) DoGoto(t, t.pendingPosition, t.pendingPlay);
        else DoRestart(t);
        t.walking = false;
    }
    // Judged after the pending jumps, so autoKill goes by the state they left behind.
    if (t.alive && (t.dying || (t.complete && t.autoKill))) KillNow(t);
}

void TweenManager::DoComplete(Core& t) {
    t.delayLeft = 0;
    // An endless loop ends with its current cycle.
    if (t.loops < 0) t.loops = t.entered ? t.cycle + 1 : 1;
    // An endless tween in cycle 3 has been given 4 loops by now, so there is a finite end to move
    // to. Callbacks fire on the way, unlike in DoGoto.
    t.MoveTo(t.FullDuration(), MoveContext{&t, true});
}

void TweenManager::DoGoto(Core& t, double position, bool andPlay) {
    t.delayLeft = 0;
    t.MoveTo(std::clamp(position, 0.0, t.FullDuration()), MoveContext{&t, false});
    // Without andPlay a running tween is left paused at the new position.
    t.playing = andPlay;
}

void TweenManager::DoRestart(Core& t) {
    t.Rewind(MoveContext{&t, false});
    // The full delay is waited again, as Advance counts delayLeft down before it moves anything.
    t.delayLeft = t.delay;
    t.playing = true;
}

// ---- single tweens ------------------------------------------------------------

void TweenManager::KillTween(Core& t, bool complete) {
    if (!t.alive || t.dying) return;
    if (complete && !t.complete) {
        if (t.walking) {
            // Inactive from now on; the rest of the timeline runs once this walk is done.
            t.dying = true;
            // Replaces a Goto or Restart asked for earlier in the same walk; dying then turns away
            // later requests.
            t.pending = PendingJump::Complete;
            return;
        }
        Walk(t, [&] { DoComplete(t); });
    }
    // Does nothing if Settle has already killed the tween through autoKill, so onKill fires once.
    KillNow(t);
}

void TweenManager::CompleteTween(Core& t) {
    if (!t.alive || t.dying || t.complete) return;
    if (t.walking) t.pending = PendingJump::Complete;
    else Walk(t, [&] { DoComplete(t); });
}

void TweenManager::GotoTween(Core& t, double position, bool andPlay) {
    if (!t.alive || t.dying) return;
    if (t.walking) {
        t.pending = PendingJump::Goto;
        // Kept as given; DoGoto clamps it when the jump runs.
        t.pendingPosition = position;
        t.pendingPlay = andPlay;
    } else {
        Walk(t, [&] { DoGoto(t, position, andPlay); });
    }
}

void TweenManager::RestartTween(Core& t) {
    if (!t.alive || t.dying) return;
    if (t.walking) t.pending = PendingJump::Restart;
    else Walk(t, [&] { DoRestart(t); });
}

void TweenManager::KillNow(Core& t) {
    if (!t.alive) return;
    Unregister(t);
    dirty_ = true;
    // Copied first because Release drops the callbacks. It runs last, when the lookups no longer
    // hold this tween, so an onKill that kills the same id does not reach it again.
    detail::Callback onKill = t.LinksAlive() ? t.onKill : nullptr;
    t.Release();
    if (onKill) (*onKill)();
}

void TweenManager::Abort(Core& root) {
    if (!root.alive) return;
    Unregister(root);
    dirty_ = true;
    root.Release();
}

// ---- lookups ------------------------------------------------------------------

void TweenManager::Register(Core& t) {
    if (!t.alive || t.parent) return;
    if (t.id.IsSet()) byId_[t.id].push_back(&t);
    if (t.target.IsSet()) byTarget_[t.target.instanceId()].push_back(&t);
}

// Finds the entries through the current id and target, so it has to run before either changes;
// otherwise the old list would keep a raw pointer to the tween.
void TweenManager::Unregister(Core& t) {
    if (auto it = byId_.find(t.id); it != byId_.end()) {
        std::erase(it->second, &t);
        if (it->second.empty()) byId_.erase(it);
    }
    if (auto it = byTarget_.find(t.target.instanceId()); t.target.IsSet() && it != byTarget_.end()) {
        std::erase(it->second, &t);
        if (it->second.empty()) byTarget_.erase(it);
    }
}

void TweenManager::Nest(Core& child) {
    Unregister(child);
    dirty_ = true;  // leaves the top-level list; its sequence owns it now
}

// Returns shared pointers in a list of its own, so callers can run callbacks that kill tweens or
// change the lookups while they go through it.
std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Matches(const TweenId& id) const {
    std::vector<Core*> found;
    if (auto it = byId_.find(id); it != byId_.end()) found = it->second;
    if (id.kind() == TweenId::Kind::Object)
        if (auto it = byTarget_.find(id.number()); it != byTarget_.end())
            found.insert(found.end(), it->second.begin(), it->second.end());
    // Serial order is creation order, and it puts equal pointers side by side for unique: a tween
    // with the same object as id and target is found twice but returned once.
    std::sort(found.begin(), found.end(), [](Core* a, Core* b) { return a->serial < b->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<std::shared_ptr<Core>> out;
    out.reserve(found.size());
    for (Core* c : found)
        if (c->alive && !c->dying) out.push_back(c->shared_from_this());
    return out;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    auto found = Matches(id);
    for (auto& t : found) KillTween(*t, complete);
    // Counts the tweens matched at the start, including one that an earlier callback in this loop
    // has already killed.
    return static_cast<int>(found.size());
}

int TweenManager::KillAll(bool complete) {
    // Collected first, since callbacks may add to tweens_; tweens they create are not killed by
    // this call.
    std::vector<std::shared_ptr<Core>> all;
    for (auto& t : tweens_)
        if (t->alive && !t->dying && !t->parent) all.push_back(t);
    for (auto& t : all) KillTween(*t, complete);
    return static_cast<int>(all.size());
}

int TweenManager::Complete(const TweenId& id) {
    auto found = Matches(id);
    for (auto& t : found) CompleteTween(*t);
    return static_cast<int>(found.size());
}

int TweenManager::Pause(const TweenId& id) {
    auto found = Matches(id);
    for (auto& t : found) t->playing = false;
    return static_cast<int>(found.size());
}

int TweenManager::Play(const TweenId& id) {
    auto found = Matches(id);
    for (auto& t : found) t->playing = true;
    return static_cast<int>(found.size());
}

int TweenManager::Restart(const TweenId& id) {
    auto found = Matches(id);
    for (auto& t : found) RestartTween(*t);
    return static_cast<int>(found.size());
}

int TweenManager::Goto(const TweenId& id, float position, bool andPlay) {
    auto found = Matches(id);
    for (auto& t : found) GotoTween(*t, detail::Seconds(position), andPlay);
    return static_cast<int>(found.size());
}

bool TweenManager::IsTweening(const TweenId& id) const {
    for (auto& t : Matches(id))
        if (!t->complete) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    // Filtered because killed and nested tweens stay in the list until the next Compact.
    for (auto& t : tweens_)
        if (t->alive && !t->dying && !t->parent) ++n;
    return n;
}

void TweenManager::Compact() {
    if (!dirty_) return;
    std::erase_if(tweens_, [](const std::shared_ptr<Core>& t) { return !t->alive || t->parent; });
    dirty_ = false;
}

}  // namespace engine
