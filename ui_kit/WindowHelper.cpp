/*
 * Watches the screen's shape from a single lasting object: Start launches Watch, which calls
 * Measure at each end of frame, and Measure opens or closes the notice when support flips.
 */
#include "ui_kit/WindowHelper.h"

#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/MySceneManager.h"
#include "menus/SupportScene.h"

#include <algorithm>

namespace Tarnwick::Helpers {

using ScenesManager::MySceneManager;

void WindowHelper::StartWindowHelper() {
    if (engine::World::Current().FindObjectOfType<WindowHelper>()) return;
    engine::GameObject* object = engine::GameObject::Create("WindowHelper");
    object->AddComponent<WindowHelper>();
    engine::Object::DontDestroyOnLoad(object);
}

void WindowHelper::Start() {
    screen_support = true;
    StartCoroutine(Watch());
}

engine::Routine WindowHelper::Watch() {
    for (;;) {
        co_await engine::EndOfFrame();
        Measure();
    }
}

void WindowHelper::Measure() {
    const engine::Vector2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    if (size == screen_size) return;
    screen_size = size;
    // Longer over shorter makes orientation irrelevant: 2400 by 1000 and 1000 by 2400 both give
    // 2.4, supported, while 2500 by 1000 gives 2.5, which is not.
    const float ratio = std::max(size.x, size.y) / std::min(size.x, size.y);
    const bool supported = ratio < kLongestRatio;
    if (supported == screen_support) return;
    MySceneManager* front = MySceneManager::GetFront();
    if (supported) {
        if (auto* notice = world().FindObjectOfType<SupportScene>()) front->Close(notice);
    } else {
        front->Popup<SupportScene>(kNoticeScene, {}, {}, {}, MySceneManager::kGrayColor);
    }
    // Recorded after the notice has changed, so later sizes on the same side of the limit return
    // early and open no second notice.
    screen_support = supported;
}

}  // namespace Tarnwick::Helpers
