#include "engine/tween/TweenCore.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine::detail {

Callback MakeCallback(std::function<void()> fn) {
    if (!fn) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(fn));
}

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
    handle_ = Handle<Object>(object);
    instanceId_ = object ? object->GetInstanceID() : 0;
    if (!object) kind_ = Kind::None;
    else if (dynamic_cast<GameObject*>(object)) kind_ = Kind::GameObject;
    else if (dynamic_cast<Component*>(object)) kind_ = Kind::Component;
    else kind_ = Kind::Plain;
}

bool TargetRef::Alive() const {
    if (kind_ == Kind::None) return true;
    Object* o = handle_.get();
    if (!o) return false;
    if (kind_ == Kind::GameObject) return !static_cast<GameObject*>(o)->IsDestroying();
    if (kind_ == Kind::Component) return !static_cast<Component*>(o)->IsDestroying();
    return true;
}

// ---- timeline ----------------------------------------------------------------

double TweenCore::FullDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

double TweenCore::RenderedTime() const {
    bool backwards = loopType == LoopType::Yoyo && (cycle & 1);
    return backwards ? duration - cyclePos : cyclePos;
}

bool TweenCore::Fire(const Callback& callback, const MoveContext& ctx) const {
    if (ctx.fire && callback) {
        Callback keep = callback;  // the call may replace or drop it
        (*keep)();
    }
    return ctx.Ok();
}

bool TweenCore::CheckTarget(const MoveContext& ctx) {
    if (target.Alive()) return true;
    manager->Abort(*ctx.root);
    return false;
}

void TweenCore::Enter(const MoveContext& ctx) {
    if (!CheckTarget(ctx)) return;
    entered = true;
    complete = false;
    cycle = 0;
    cyclePos = 0;
    if (!startupDone) {
        startupDone = true;
        Startup();
    }
}

bool TweenCore::RenderAndUpdate(const MoveContext& ctx) {
    if (!CheckTarget(ctx)) return false;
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
        if (delta < room - kTimeEpsilon) {
            cyclePos += delta;
            RenderAndUpdate(ctx);
            return;
        }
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
        if (!CheckTarget(ctx)) return;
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
    alive = false;
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace engine::detail
