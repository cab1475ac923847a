/*
 * Prepares a world in which a test can build widgets from template text and work them through a
 * UiDriver. SetUp registers the component types, loads one pack and makes the canvas that Build
 * hangs its widgets on. The pack registry and the screen size are shared by the whole process, so
 * TearDown empties the one and sets the other for whatever test comes next.
 */
#pragma once
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/FrameworkComponents.h"
#include "support/WorldFixture.h"
#include "ui_kit/UiKitComponents.h"

#include <memory>
#include <string>
#include <string_view>

namespace spider::testing {

// The interface pack, a reference canvas on a 1080 x 1920 screen, and
// widgets built from template text on it, driven by pointer like a player.
class WidgetFixture : public WorldFixture {
protected:
    void SetUp() override {
        // The base comes first, as the driver below needs its world.
        WorldFixture::SetUp();
        engine::RegisterUiComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();
        Tarnwick::Helpers::RegisterFrameworkComponents();
        engine::Screen::SetSize(1080, 1920);
        // Packs left by an earlier test must not answer this one's lookups.
        engine::PackRegistry::Global().Clear();
        const std::string pack = std::string(SPIDER_BINARY_DIR) + "/Vospel-GooglePlay/common.assetbundle";
        auto loaded = engine::AssetPack::LoadFromFile(pack);
        // A failure here leaves SetUp with `canvas` and `driver` still null; the test body is then
        // skipped, but TearDown runs all the same.
        ASSERT_TRUE(loaded) << pack;
        engine::PackRegistry::Global().Add(loaded);
        canvas = engine::GameObject::CreateUI("canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // The reference equals the screen size set above, so one canvas unit is one pixel.
        scaler->SetReferenceResolution({1080, 1920});
        canvas->AddComponent<engine::GraphicRaycaster>();
        driver = std::make_unique<engine::UiDriver>(*world);
    }
    void TearDown() override {
        // The driver was made on `*world`, so it goes before the base takes the world down.
        driver.reset();
        WorldFixture::TearDown();
        engine::PackRegistry::Global().Clear();
        engine::Screen::SetSize(540, 960);
    }

    // Builds the template on the canvas, its root named as written (so the
    // driver finds it by that name); it must build without a warning.
    engine::GameObject* Build(std::string_view text) {
        engine::GameObject* go = loader.InstantiateText(text, canvas->transform());
        EXPECT_NE(go, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << text;
        if (!go) return nullptr;
        std::string name = go->name();
        // "shop(Clone)" becomes "shop"; a name without the ending stays as it is.
        if (name.ends_with(kClone)) go->SetName(name.substr(0, name.size() - kClone.size()));
        return go;
    }
    static constexpr std::string_view kClone = "(Clone)";
    // `root` must not be null. A path that is not found fails the test and gives null, so the
    // caller still has to check before using it.
    static engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
        engine::Transform* t = root->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }

    engine::TemplateLoader loader;
    engine::GameObject* canvas = nullptr;
    std::unique_ptr<engine::UiDriver> driver;
};

}  // namespace spider::testing
