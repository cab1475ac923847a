/*
 * Assembles screen templates as JSON text and provides the fixture on which the facade tests run.
 * SetUp registers the component types, starts the advertising fixture, adds the camera and loads
 * the templates as a pack, from which the tested helpers open their screens. The node names
 * written here form the paths that tests look up, such as main_canvas/root/sure_button, so a
 * rename has to be made on both sides.
 */
#pragma once
#include "support/AdFixture.h"

#include "framework/FrameworkComponents.h"
#include "framework/MySceneManager.h"
#include "framework/MySolitaireHelper.h"
#include "menus/MenuComponents.h"
#include "menus/StatisticsHelper.h"
#include "table/TableComponents.h"
#include "ui_kit/UiKitComponents.h"

#include "engine/platform/window/Screen.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Camera.h"

#include <string>

namespace spider::testing {

// A screen template of `type` whose root holds `content` (JSON children).
inline std::string Screen(const std::string& type, const std::string& content = "") {
    const std::string canvas =
        R"("components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera"}, {"type": "CanvasScaler"},
           {"type": "GraphicRaycaster"}, {"type": "UICanvas"}])";
    // The screen component refers to its canvas by node name, so both uses of main_canvas must
    // match. The content lands inside the root's children array unescaped: pass comma-separated
    // JSON objects without the brackets, or nothing for an empty root.
    return R"({"name": "screen", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": ")" + type + R"(", "UICanvas": "main_canvas"}],
      "children": [{"name": "main_canvas", "rectTransform": {}, )" + canvas + R"(,
        "children": [{"name": "root", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "children": [)" + content + R"(]}]}]})";
}

// y is a string because it is pasted into the JSON as a number. A non-empty label only switches on
// a child with a Text; that child is named "label" whatever was passed, and its text is left for
// the screen to set.
inline std::string Button(const std::string& name, const std::string& y, const std::string& label = "") {
    std::string children = label.empty() ? "" :
        R"(, "children": [{"name": "label", "rectTransform": {}, "components": [{"type": "Text"}]}])";
    return R"({"name": ")" + name + R"(", "rectTransform": {"anchoredPosition": [0, )" + y +
           R"(], "sizeDelta": [300, 120]}, "components": [{"type": "Image"}, {"type": "Button"}])" + children + "}";
}

inline std::string Label(const std::string& name) {
    return R"({"name": ")" + name + R"(", "rectTransform": {}, "components": [{"type": "Text"}]})";
}

// The advertising service on a scripted SDK, the scene stacks with the
// "UI Camera", and the templates the facade opens.
class FacadeFixture : public AdFixture {
protected:
    // The types are registered first because the templates name their components by string.
    void SetUp() override {
        engine::RegisterUiComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();
        Tarnwick::Helpers::RegisterFrameworkComponents();
        RegisterTableComponents();
        RegisterMenuComponents();
        AdFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
        const std::string message = Screen(
            "MessageScene",
            R"({"name": "title_background", "rectTransform": {"anchoredPosition": [0, 400]}, "children": [)" +
                Label("title_label") + ", " + Button("close_button", "0") + "]}, " +
                R"({"name": "message_background", "rectTransform": {}, "children": [)" + Label("message_label") +
                "]}, " + Button("sure_button", "-400", "label"));
        LoadPack("common.assetbundle", {{"play_scene.prefab", Screen("PlayScene")},
                                        {"message_scene.prefab", message},
                                        {"setting_scene.prefab", Screen("SettingScene")},
                                        {"rate_scene.prefab", Screen("RateScene")}});
    }
    // Puts the screen size back before the base fixture is taken down, so the portrait size set
    // above does not reach later tests.
    void TearDown() override {
        engine::Screen::SetSize(540, 960);
        AdFixture::TearDown();
    }

    // Adds n wins to those already recorded; a test that needs an exact count resets the
    // statistics first.
    void Wins(int n) {
        Record().gameType = GameType::Simple;
        for (int i = 0; i < n; ++i) StatisticsHelper::LevelCompleted(SolitaireResult{});
    }
    // Long enough for any transition to end.
    void Settle() { Step(0.1, 12); }
};

}  // namespace spider::testing
