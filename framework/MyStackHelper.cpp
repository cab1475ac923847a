/*
 * Runs queued steps in order until one returns true, then leaves the rest for a later walk. Walks
 * are started by a bound scene that has been showing for 0.4 s, by a timer or by a direct call,
 * and none starts while a lock key is held. Queue locks and input locks are separate: DelayStack
 * takes both, while AppendInputBusy blocks only input.
 */
#include "framework/MyStackHelper.h"

#include "engine/core/Guid.h"
#include "engine/tween/ValueTweens.h"
#include "framework/BaseScene.h"
#include "framework/EscapeInputHelper.h"
#include "ui_kit/HandSystemHelper.h"

#include <algorithm>

using Tarnwick::Helpers::EscapeInputHelper;
using Tarnwick::Helpers::HandSystemHelper;
using Tarnwick::ScenesManager::BaseScene;

namespace {

// The queue's own listener on each scene it was bound to.
struct Binding {
    engine::Handle<BaseScene> scene;
    BaseScene::Token token;
};
std::vector<Binding> bindings;

// Takes the queue's listener off this scene and, in the same pass, drops bindings whose scene no
// longer exists.
void Unbind(BaseScene* scene) {
    std::erase_if(bindings, [&](const Binding& b) {
        BaseScene* bound = b.scene.get();
        if (bound == scene) bound->RemoveListener(b.token);
        return !bound || bound == scene;
    });
}

}  // namespace

// The id identifies a step during a walk, since two std::function values cannot be compared with
// each other.
void MyStackHelper::AppendStack(StackMethod stack_call) {
    call_stacks.push_back(Step{++nextStep, std::move(stack_call)});
}

void MyStackHelper::UpdateStack() {
    if (!stack_strings.empty()) return;
    // Steps appended by a step wait for the next walk. A step no longer
    // queued when its turn comes (cleared by a step, or run by a walk that a
    // step started) does not run.
    const std::vector<Step> snapshot = call_stacks;
    for (const Step& step : snapshot) {
        auto queued = std::find_if(call_stacks.begin(), call_stacks.end(),
                                   [&](const Step& s) { return s.id == step.id; });
        if (queued == call_stacks.end()) continue;
        // The step leaves the queue before it is called, so a walk started from inside it cannot
        // run it again. With A returning false, B true and C behind them, A and B run and C stays
        // queued.
        call_stacks.erase(queued);
        if (step.call && step.call()) return;
    }
}

void MyStackHelper::ClearStack() {
    stack_strings.clear();
    call_stacks.clear();
}

std::vector<MyStackHelper::StackMethod> MyStackHelper::GetStackMethods() {
    std::vector<StackMethod> methods;
    methods.reserve(call_stacks.size());
    for (const Step& step : call_stacks) methods.push_back(step.call);
    return methods;
}

void MyStackHelper::AppendStackLock(const std::string& stack) { stack_strings.push_back(stack); }

// Removes one occurrence, so a key appended twice must be deleted twice. Releasing the last key
// does not start a walk.
void MyStackHelper::DeleteStack(const std::string& stack) {
    auto held = std::find(stack_strings.begin(), stack_strings.end(), stack);
    if (held != stack_strings.end()) stack_strings.erase(held);
}

void MyStackHelper::BanndingScene(BaseScene* base_scene) {
    if (!base_scene) return;
    Unbind(base_scene);
    engine::Handle<BaseScene> scene(base_scene);
    BaseScene::Token token = base_scene->AddListener([scene](const std::string& state, BaseScene*) {
        if (state != BaseScene::Showed) return;
        AppendInputBusy(0.4f, [scene] {
            BaseScene* shown = scene.get();
            // During the 0.4 s the scene may have been destroyed or moved to another state; then
            // neither the flag nor the queue is touched.
            if (!shown || shown->SceneState != BaseScene::Showed) return;
            if (is_not_update) {
                is_not_update = false;
                return;
            }
            UpdateStack();
        });
    });
    bindings.push_back(Binding{scene, token});
    UpdateStack();
}

std::string MyStackHelper::AppendInputBusy() {
    std::string key = engine::Guid::NewGuid();
    EscapeInputHelper::Get()->AppendBusy(key);
    HandSystemHelper::Get()->AppendBusy(key);
    return key;
}

void MyStackHelper::DeleteInputBusy(const std::string& raycaster) {
    // Helpers already gone hold no key.
    if (auto* escape = EscapeInputHelper::Instance()) escape->RemoveBusy(raycaster);
    if (auto* hands = HandSystemHelper::Instance()) hands->RemoveBusy(raycaster);
}

void MyStackHelper::AppendInputBusy(float duration, Action callAction) {
    std::string key = AppendInputBusy();
    // The key is released before the callback, so the callback does not find input held by this
    // lock.
    engine::DelayedCall(duration, [key, callAction = std::move(callAction)] {
        DeleteInputBusy(key);
        if (callAction) callAction();
    });
}

void MyStackHelper::DelayStack(float duration, Action callAction) {
    std::string lock = engine::Guid::NewGuid();
    AppendStackLock(lock);
    // The queue lock goes before the callback, so a callback that calls UpdateStack is not stopped
    // by it.
    AppendInputBusy(duration, [lock, callAction = std::move(callAction)] {
        DeleteStack(lock);
        if (callAction) callAction();
    });
}

// Returning true ends the current walk, and the timer's callback starts the next one, which picks
// up the steps behind the pause.
void MyStackHelper::AppendDelayStack(float duration) {
    AppendStack([duration] {
        DelayStack(duration, [] { UpdateStack(); });
        return true;
    });
}

void MyStackHelper::DelayUpdateStack(float duration, Action callAction) {
    AppendInputBusy(duration, [callAction = std::move(callAction)] {
        UpdateStack();
        if (callAction) callAction();
    });
}
