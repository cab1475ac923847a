#include "framework/MyDelayHelper.h"

#include "engine/scene/GameObject.h"
#include "framework/MySystemHelper.h"

#include <string>
#include <utility>

void MyDelayHelper::DelayRunning(std::string_view delay_style, float duration, Action callAction) {
    const std::string name = "delays/" + std::string(delay_style);
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) object = engine::GameObject::Create(name);
    MyDelayHelper* helper = object->GetComponent<MyDelayHelper>();
    if (!helper) helper = object->AddComponent<MyDelayHelper>();
    helper->StartDelayRunning(duration, std::move(callAction));
}

void MyDelayHelper::StartDelayRunning(float duration, Action action) {
    system_time = MySystemHelper::Now().AddSeconds(duration);
    callAction = std::move(action);
}

void MyDelayHelper::Update() {
    if (!(system_time < MySystemHelper::Now())) return;
    // Gone before the action runs: an action that starts its own style again
    // gets a fresh helper instead of this dying one.
    Action action = std::move(callAction);
    engine::Object::Destroy(gameObject());
    if (action) action();
}
