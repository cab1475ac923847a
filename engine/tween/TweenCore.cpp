/*
 * Moves a tween along its looped timeline and fires its callbacks on the way. The place is held as
 * `cycle` plus `cyclePos`, from which RenderedTime gives the time to show. MoveTo turns a position
 * into a delta, MoveBy picks the direction, and MoveForward or MoveBackward walks it one cycle
 * boundary at a time. Callbacks may kill the tween, so the walk goes on only while its root is
 * alive.
 */
#include "engine/tween/TweenCore.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine::detail {

// An empty function becomes null, so a plain pointer test tells whether there is something to
// call. Sharing lets Fire hold on to the function without copying it.
Callback MakeCallback(std::function<void()> fn) {
    if (!fn) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

// Widening 0.1f directly gives about 0.10000000149; going through the text "0.1" gives the double
// nearest to 0.1, so sums of times do not pick up float error. NaN and infinity become 0.
double Seconds(float seconds) {
    if (!std::isfinite(seconds)) return 0;
    // The shortest decimal that reads back as this float is what was written.
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    double value = seconds;
    std::from_chars(buffer, written.ptr, value);
    return value;
}

bool MoveContext::Ok() const { return root->alive; }

// ---- target ----------------------------------------------------------------

void TargetRef::Set(Object* object) {
    life_ = object ? Lifeline(object) : Lifeline();
    instanceId_ = object ? object->GetInstanceID() : 0;
}

// ---- timeline ----------------------------------------------------------------

double TweenCore::FullDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

// With duration 2, cyclePos 0.5 in cycle 1 of a Yoyo shows 1.5. The end of cycle 0 and the start
// of cycle 1 both show 2, so the turn has no jump.
double TweenCore::RenderedTime() const {
    bool backwards = loopType == LoopType::Yoyo && (cycle & 1);
    return backwards ? duration - cyclePos : cyclePos;
}

bool TweenCore::LinksAlive() const {
    return target.Alive() && std::all_of(owners.begin(), owners.end(), [](const Lifeline& o) { return o.Alive(); });
}

bool TweenCore::TreeLinksAlive() const {
    for (const TweenCore* t = this; t; t = t->parent)
        if (!t->LinksAlive()) return false;
    return true;
}

// Returns whether the walk may go on. A silent context or an unset callback skips the call but
// still reports the root's state.
bool TweenCore::Fire(const Callback& callback, const MoveContext& ctx) const {
    if (ctx.fire && callback) {
        // An earlier callback of this walk may have destroyed an owner.
        if (!TreeLinksAlive()) {
            // The root is aborted, not just this tween, because a tree ends as a whole.
            manager->Abort(*ctx.root);
            return false;
        }
        Callback keep = callback;  // the call may replace or drop it
        (*keep)();
    }
    return ctx.Ok();
}

bool TweenCore::CheckLinks(const MoveContext& ctx) {
    if (TreeLinksAlive()) return true;
    manager->Abort(*ctx.root);
    return false;
}

void TweenCore::Enter(const MoveContext& ctx) {
    if (!CheckLinks(ctx)) return;
    entered = true;
    complete = false;
    cycle = 0;
    cyclePos = 0;
    // Start-up happens once per tween; later passes reuse what it set up.
    if (!startupDone) {
        startupDone = true;
        Startup();
    }
}

bool TweenCore::RenderAndUpdate(const MoveContext& ctx) {
    if (!CheckLinks(ctx)) return false;
    Render(ctx);
    if (!ctx.Ok()) return false;
    return Fire(onUpdate, ctx);
}

void TweenCore::MoveBy(double delta, const MoveContext& ctx) {
    if (delta >= 0) MoveForward(delta, ctx);
    else if (entered) MoveBackward(delta, ctx);
}

void TweenCore::MoveTo(double position, const MoveContext& ctx) {
    if (!entered) {
        if (position >= 0) MoveForward(position, ctx);
        return;
    }
    double delta = position - FullPosition();
    // A nested tween that snapped onto a boundary a hair early must not step
    // back (and so complete twice) when its parent catches up.
    if (std::fabs(delta) <= 1e-12 || (delta < 0 && delta >= -kTimeEpsilon)) return;
    MoveBy(delta, ctx);
}

void TweenCore::MoveForward(double delta, const MoveContext& ctx) {
    if (!entered) {
        Enter(ctx);
        if (!ctx.Ok()) return;
    }
    if (ctx.fire && !startFired) {
        startFired = true;
        if (!Fire(onStart, ctx)) return;
    }
    for (;;) {
        double room = duration - cyclePos;
        // Stopping within the tolerance of the end counts as reaching it, so rounding cannot leave
        // a sliver of a cycle.
        if (delta < room - kTimeEpsilon) {
            cyclePos += delta;
            RenderAndUpdate(ctx);
            return;
        }
        // The rest carries into the next cycles. With duration 1, cyclePos 0.75 and delta 1.5,
        // 1.25 is left after cycle 0 and 0.25 after cycle 1, so an endless tween stops at 0.25 in
        // cycle 2.
        delta = std::max(0.0, delta - room);
        cyclePos = duration;
        if (!RenderAndUpdate(ctx)) return;
        if (cyclePos < duration - kTimeEpsilon) continue;  // a sequence grew while it ran
        if (loops >= 0 && cycle + 1 >= loops) {
            complete = true;
            if (!Fire(onStepComplete, ctx)) return;
            Fire(onComplete, ctx);
            return;
        }
        if (!Fire(onStepComplete, ctx)) return;
        ++cycle;
        cyclePos = 0;
        // A Yoyo turns round where it stands, so it needs no preparation for a new cycle.
        if (loopType != LoopType::Yoyo) {
            BeginCycle(ctx);
            if (!ctx.Ok()) return;
        }
        // An endless loop of nothing would never end the step.
        if (duration <= kTimeEpsilon && loops < 0) return;
    }
}

void TweenCore::MoveBackward(double delta, const MoveContext& ctx) {
    complete = false;
    for (;;) {
        if (-delta <= cyclePos + kTimeEpsilon) {
            cyclePos = std::max(0.0, cyclePos + delta);
            RenderAndUpdate(ctx);
            return;
        }
        // From 0.25 in cycle 2 with duration 1, a delta of -0.5 leaves -0.25 at the boundary and
        // ends at 0.75 in cycle 1. In cycle 0 the walk stops at 0 and drops the rest.
        delta += cyclePos;
        cyclePos = 0;
        if (!RenderAndUpdate(ctx) || cycle == 0) return;
        --cycle;
        cyclePos = duration;
        if (loopType != LoopType::Yoyo) {
            EndCycleBackward(ctx);
            if (!ctx.Ok()) return;
        }
    }
}

void TweenCore::Rewind(const MoveContext& ctx) {
    if (entered) {
        cycle = 0;
        cyclePos = 0;
        if (!CheckLinks(ctx)) return;
        // The start is shown without callbacks, and before ResetPass clears `entered`. A tween
        // that never entered has nothing to undo.
        Render(ctx.Silent());
    }
    ResetPass();
}

void TweenCore::ResetPass() {
    entered = false;
    complete = false;
    cycle = 0;
    cyclePos = 0;
}

void TweenCore::Release() {
    // This is what MoveContext::Ok reads on the root, so a walk in progress stops. Dropping the
    // callbacks frees their captures even if the core itself is still held.
    alive = false;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace engine::detail
