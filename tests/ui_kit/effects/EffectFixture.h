#pragma once
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/BaseScene.h"
#include "framework/FrameworkComponents.h"
#include "support/WorldFixture.h"
#include "ui_kit/UICanvas.h"
#include "ui_kit/UiKitComponents.h"

#include <map>
#include <string>

namespace spider::testing {

// The shipped interface pack (and packs of the test's own), a "UI Camera"
// so screen canvases draw through it, and a bare screen to put toasts on.
class EffectFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::RegisterUiComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();
        Tarnwick::Helpers::RegisterFrameworkComponents();
        engine::Screen::SetSize(1080, 1920);
        engine::PackRegistry::Global().Clear();
        const std::string pack = std::string(SPIDER_BINARY_DIR) + "/Vospel-GooglePlay/common.assetbundle";
        auto loaded = engine::AssetPack::LoadFromFile(pack);
        ASSERT_TRUE(loaded) << pack;
        engine::PackRegistry::Global().Add(loaded);
        engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        engine::PackRegistry::Global().Clear();
        engine::Screen::SetSize(540, 960);
    }

    void AddPack(const std::string& name, const std::map<std::string, std::string>& entries) {
        engine::PackWriter writer;
        for (const auto& [path, text] : entries) writer.Add(path, text);
        auto bytes = writer.Build();
        ASSERT_TRUE(bytes);
        engine::PackRegistry::Global().Add(engine::AssetPack::LoadFromMemory(*bytes, name));
    }

    // A screen with a main canvas, as the scene stacks would show it.
    Tarnwick::ScenesManager::BaseScene* MakeScene() {
        auto* object = engine::GameObject::CreateUI("scene");
        auto* scene = object->AddComponent<Tarnwick::ScenesManager::BaseScene>();
        auto* canvas = engine::GameObject::CreateUI("main_canvas");
        canvas->transform()->SetParent(object->transform(), false);
        canvas->AddComponent<Tarnwick::UI::UIs::UICanvas>();
        return scene;
    }

    // Steps to `seconds` since the fixture's clock started, in 0.1 s frames.
    void StepTo(double seconds) {
        while (now_ + 0.05 < seconds) {
            Step(0.1);
            now_ += 0.1;
        }
    }
    double now_ = 0;
};

}  // namespace spider::testing
