#pragma once
#include "engine/platform/window/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "framework/EscapeButtonControler.h"
#include "framework/EscapeInputHelper.h"
#include "framework/MySceneManager.h"
#include "framework/MyStackHelper.h"
#include "framework/scenes/SceneFixture.h"
#include "ui_kit/HandSystemHelper.h"

#include <cstdio>
#include <string>
#include <vector>

namespace spider::testing {

using Trace = std::vector<std::string>;

// The scene fixture stepped in hundredths of a second, an empty post-game
// queue before and after each test, screens whose button is their back
// action, and a trace of what happened, tagged with its instant.
class StackFixture : public SceneFixture {
protected:
    using BaseScene = Tarnwick::ScenesManager::BaseScene;
    using MySceneManager = Tarnwick::ScenesManager::MySceneManager;

    void SetUp() override {
        SceneFixture::SetUp();
        ResetQueue();
        start = engine::Time::timeAsDouble();
    }
    void TearDown() override {
        ResetQueue();
        SceneFixture::TearDown();
    }
    static void ResetQueue() {
        MyStackHelper::ClearStack();
        MyStackHelper::is_not_update = false;
    }

    // Frames of 0.01 s up to `seconds` since the test began.
    void RunTo(double seconds) {
        while (Since() + 0.005 < seconds) Step(0.01);
    }
    double Since() const { return engine::Time::timeAsDouble() - start; }

    void Note(const std::string& what) {
        char at[16];
        std::snprintf(at, sizeof at, "@%.2f", Since());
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
    void Follow(BaseScene* scene, const std::string& name) {
        scene->AddListener([this, name](const std::string& state, BaseScene*) {
            if (state == BaseScene::Opened || state == BaseScene::Hided || state == BaseScene::Showed ||
                state == BaseScene::Closed)
                Note(name + " " + state);
        });
    }

    // The test screen; its button, marked as the back button, closes it on
    // the default stack.
    engine::GameObject* Screen(const std::string& name, bool withBackButton = true) {
        engine::GameObject* object = MakeScreen(name);
        if (!withBackButton) return object;
        engine::GameObject* close = object->transform()->Find("main_canvas/root/button")->gameObject();
        auto* button = close->GetComponent<engine::Button>();
        engine::Handle<BaseScene> scene(object->GetComponent<BaseScene>());
        button->onClick.Add(button, [this, scene, name] {
            Note(name + " back");
            MySceneManager::GetDefault()->Close(scene.get());
        });
        close->AddComponent<Tarnwick::Helpers::EscapeButtonControler>();
        return object;
    }
    engine::Button* BackButton(BaseScene* scene) {
        return scene->transform()->Find("main_canvas/root/button")->gameObject()->GetComponent<engine::Button>();
    }
    BaseScene* OpenTable() {
        BaseScene* table = MySceneManager::GetDefault()->Navigation<BaseScene>(Screen("table", false), {}, {}, 0.8f);
        Follow(table, "table");
        return table;
    }
    BaseScene* OpenPopup(const std::string& name) {
        BaseScene* popup = MySceneManager::GetDefault()->Popup<BaseScene>(Screen(name), {}, {}, {}, 0.8f);
        Follow(popup, name);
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
};

}  // namespace spider::testing
