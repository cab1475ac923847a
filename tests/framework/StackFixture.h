#pragma once
#include "engine/core/Time.h"
#include "engine/platform/window/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "framework/BaseScene.h"
#include "framework/EscapeButtonControler.h"
#include "framework/EscapeInputHelper.h"
#include "framework/MySceneManager.h"
#include "framework/MyStackHelper.h"
#include "support/WorldFixture.h"
#include "ui_kit/HandSystemHelper.h"
#include "ui_kit/UICanvas.h"

#include <cstdio>
#include <string>
#include <vector>

namespace spider::testing {

using Trace = std::vector<std::string>;

// A World stepped in hundredths of a second with the camera the screens'
// canvases look for, an empty post-game queue before and after each test,
// screens made by code, and a trace of what happened, tagged with its instant.
class StackFixture : public WorldFixture {
protected:
    using BaseScene = Tarnwick::ScenesManager::BaseScene;
    using MySceneManager = Tarnwick::ScenesManager::MySceneManager;

    void SetUp() override {
        WorldFixture::SetUp();
        ResetQueue();
        engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
        start = engine::Time::timeAsDouble();
    }
    void TearDown() override {
        ResetQueue();
        WorldFixture::TearDown();
    }
    static void ResetQueue() {
        MyStackHelper::ClearStack();
        MyStackHelper::is_not_update = false;
    }

    // Frames of 0.01 s up to `seconds` since the test began.
    void RunTo(double seconds) {
        while (Now() + 0.005 < seconds) Step(0.01);
    }
    double Now() const { return engine::Time::timeAsDouble() - start; }

    void Note(const std::string& what) {
        char at[16];
        std::snprintf(at, sizeof at, "@%.2f", Now());
        trace.push_back(what + at);
    }
    // A queue step that notes its name and answers `opened`.
    MyStackHelper::StackMethod StepNamed(std::string name, bool opened) {
        return [this, name, opened] {
            Note(name);
            return opened;
        };
    }
    // Notes the scene's states that end an effect.
    void Watch(BaseScene* scene, const std::string& name) {
        scene->AddListener([this, name](const std::string& state, BaseScene*) {
            if (state == BaseScene::Opened || state == BaseScene::Hided || state == BaseScene::Showed ||
                state == BaseScene::Closed)
                Note(name + " " + state);
        });
    }

    // A screen object: a scene over "main_canvas/root", with a back button
    // "main_canvas/root/close_button" that closes it on the default stack.
    engine::GameObject* Screen(const std::string& name, bool withBackButton = true) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        object->AddComponent<BaseScene>();
        engine::GameObject* canvas = engine::GameObject::CreateUI("main_canvas");
        canvas->transform()->SetParent(object->transform(), false);
        engine::GameObject* root = engine::GameObject::CreateUI("root");
        root->transform()->SetParent(canvas->transform(), false);
        canvas->AddComponent<Tarnwick::UI::UIs::UICanvas>();
        if (withBackButton) {
            engine::GameObject* close = engine::GameObject::CreateUI("close_button");
            close->transform()->SetParent(root->transform(), false);
            auto* button = close->AddComponent<engine::Button>();
            engine::Handle<BaseScene> scene(object->GetComponent<BaseScene>());
            button->onClick.Add(button, [this, scene, name] {
                Note(name + " back");
                MySceneManager::GetDefault()->Close(scene.get());
            });
            close->AddComponent<Tarnwick::Helpers::EscapeButtonControler>();
        }
        return object;
    }
    BaseScene* OpenTable() {
        BaseScene* table = MySceneManager::GetDefault()->Navigation<BaseScene>(Screen("table", false), {}, {}, 0.8f);
        Watch(table, "table");
        return table;
    }
    BaseScene* OpenPopup(const std::string& name) {
        BaseScene* popup = MySceneManager::GetDefault()->Popup<BaseScene>(Screen(name), {}, {}, {}, 0.8f);
        Watch(popup, name);
        return popup;
    }
    // A queue step that opens a popup and makes the queue wait.
    MyStackHelper::StackMethod PopupStep(std::string name) {
        return [this, name] {
            Note(name + " opens");
            OpenPopup(name);
            return true;
        };
    }

    void PressEscape() {
        engine::Input::Of(*world).QueueKey(engine::KeyCode::Escape, true);
        engine::Input::Of(*world).QueueKey(engine::KeyCode::Escape, false);
        Step(0.01);
    }

    // Whether touch input is locked; the queue locks the back key with it
    // (scene effects lock only the back key).
    static bool InputLocked() {
        auto* hands = Tarnwick::Helpers::HandSystemHelper::Get();
        bool touch = !hands->disable_busys.empty();
        EXPECT_EQ(hands->_EventSystem && !hands->_EventSystem->enabled(), touch);
        if (touch) {
            EXPECT_TRUE(Tarnwick::Helpers::EscapeInputHelper::Get()->IsBusying()) << "touch locked alone";
        }
        return touch;
    }

    double start = 0;
    Trace trace;
};

}  // namespace spider::testing
