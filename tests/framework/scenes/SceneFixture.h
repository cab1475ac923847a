#pragma once
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "framework/BaseScene.h"
#include "framework/EscapeInputHelper.h"
#include "framework/FrameworkComponents.h"
#include "framework/PlatformFixture.h"
#include "ui_kit/UICanvas.h"
#include "ui_kit/UiKitComponents.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace spider::testing {

// Screen types of the tests' own, to tell scenes apart by type.
class TableScene : public Tarnwick::ScenesManager::BaseScene {};
class PanelScene : public Tarnwick::ScenesManager::BaseScene {};

// A World on the manual clock with a 1080 x 1920 screen, the object
// "UI Camera" that the game's root will carry, the screen template of
// tests/fixtures/scenes, and a trace of state changes tagged with the time.
class SceneFixture : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        engine::Random::Global().Seed(12345);
        engine::RegisterUiComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();
        Tarnwick::Helpers::RegisterFrameworkComponents();
        Tarnwick::Helpers::RegisterScene<TableScene>("TableScene");
        Tarnwick::Helpers::RegisterScene<PanelScene>("PanelScene");
        world = std::make_unique<engine::World>();
        engine::Screen::SetSize(1080, 1920);
        engine::UiRenderService::Of(*world).SetRenderer(&renderer);
        engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        world.reset();
        engine::Time::setTimeScale(1);
        engine::Screen::SetSize(540, 960);
        PlatformFixture::TearDown();
    }

    // The template with its scene component of another type, or none for "".
    static std::string ScreenText(const std::string& sceneType = "BaseScene") {
        std::ifstream in(SPIDER_SOURCE_DIR "/tests/fixtures/scenes/test_screen.prefab");
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        const std::string from = "{ \"type\": \"BaseScene\"";
        const auto at = s.find(from);
        if (sceneType.empty())
            s.erase(at, s.find('}', at) + 1 - at);
        else
            s.replace(at, from.size(), "{ \"type\": \"" + sceneType + "\"");
        return s;
    }
    // A screen built from the template, named `name`, at the scene root.
    engine::GameObject* MakeScreen(const std::string& name, const std::string& sceneType = "BaseScene") {
        engine::TemplateLoader loader;
        engine::GameObject* object = loader.InstantiateText(ScreenText(sceneType));
        object->SetName(name);
        return object;
    }
    template <typename T = Tarnwick::ScenesManager::BaseScene>
    T* MakeScene(const std::string& name, const std::string& sceneType = "BaseScene") {
        return MakeScreen(name, sceneType)->GetComponent<T>();
    }

    // Records "state@time" for every state change of the scene.
    void Watch(Tarnwick::ScenesManager::BaseScene* scene, const std::string& label = "") {
        scene->AddListener([this, label](const std::string& state, Tarnwick::ScenesManager::BaseScene*) {
            trace.push_back(label + state + "@" + Now());
        });
    }
    std::string Now() const {
        std::ostringstream t;
        t << static_cast<float>(engine::Time::timeAsDouble());
        return t.str();
    }

    void Step(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(dt);
    }
    // Steps of 0.05 s until the clock reads `t`.
    void RunTo(double t) {
        while (engine::Time::timeAsDouble() < t - 1e-6) world->Step(0.05);
    }

    static bool Busy() {
        auto* escape = Tarnwick::Helpers::EscapeInputHelper::Instance();
        return escape && escape->IsBusying();
    }

    std::unique_ptr<engine::World> world;
    engine::RecordingRenderer renderer;
    std::vector<std::string> trace;
};

}  // namespace spider::testing
