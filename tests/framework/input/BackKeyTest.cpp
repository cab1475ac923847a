#include "engine/scene/template/TemplateLoader.h"
#include "framework/SceneEffects.h"
#include "framework/StackFixture.h"

using spider::testing::Trace;
using Tarnwick::ScenesManager::SceneEffects;

namespace {

// The scene stacks as the back key's handlers, and buttons as back actions.
class BackKeyTest : public spider::testing::StackFixture {
protected:
    // A handler after the stacks' that notes when the key gets past them.
    void ProbeAfterTheStacks() {
        engine::GameObject* probe = engine::GameObject::Create("probe");
        Tarnwick::Helpers::EscapeInputHelper::Get()->Append([this] { Note("past the stacks"); return true; }, 100,
                                                            -1, probe);
    }
};

// The front stack is asked first: with the loading screen there, the key
// never reaches the table's popup; once it has closed (and only then: its
// close effect blocks the key on every stack), the popup closes.
TEST_F(BackKeyTest, TheFrontStackIsAskedFirstAndAnyClosingSceneBlocksTheKey) {
    OpenTable();
    OpenPopup("popup");
    MySceneManager::GetFront()->Navigation<BaseScene>(Screen("loading", false), {}, {}, 0.8f);
    ProbeAfterTheStacks();
    RunTo(0.5);
    PressEscape();
    MySceneManager::GetFront()->Close(SceneEffects::ColorFadeOutEffect);
    RunTo(0.6);
    PressEscape();  // the loading screen still fades out
    RunTo(1.0);
    PressEscape();
    EXPECT_EQ(trace, (Trace{"table Opened@0.00", "table Hided@0.02", "popup Opened@0.02", "popup back@1.01"}));
    RunTo(2.0);
    PressEscape();  // the table alone: it has no back action and takes the key
    EXPECT_EQ(trace.back(), "table Showed@1.02");
}

// A back button that is hidden or cannot be pressed makes the key do
// nothing on its screen; the key is still taken.
TEST_F(BackKeyTest, AHiddenOrDisabledBackButtonTakesTheKeyAndDoesNothing) {
    struct Case {
        const char* what;
        bool shown, interactable;
        bool pressed;
    };
    const Case cases[] = {
        {"shown and interactable", true, true, true},
        {"hidden", false, true, false},
        {"not interactable", true, false, false},
    };
    OpenTable();
    ProbeAfterTheStacks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseScene* popup = OpenPopup(c.what);
        RunTo(Since() + 0.5);
        BackButton(popup)->gameObject()->SetActive(c.shown);
        BackButton(popup)->SetInteractable(c.interactable);
        trace.clear();
        PressEscape();
        const bool pressed = !trace.empty() && trace.front().starts_with(std::string(c.what) + " back@");
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(trace.size(), c.pressed ? 1u : 0u) << "the key went past the stacks";
        if (!c.pressed) MySceneManager::GetDefault()->Close();
        RunTo(Since() + 0.5);
    }
}

// From a template: the button marked last is the screen's back action; a
// marked object without a button sets none.
TEST_F(BackKeyTest, TheLastMarkedButtonOfATemplateIsItsScreensBackAction) {
    const char* screen = R"({
      "name": "dialog", "rectTransform": {}, "components": [ { "type": "BaseScene" } ],
      "children": [
        { "name": "first", "rectTransform": {},
          "components": [ { "type": "Button" }, { "type": "EscapeButtonControler" } ] },
        { "name": "second", "rectTransform": {},
          "components": [ { "type": "Button" }, { "type": "EscapeButtonControler" } ] },
        { "name": "label", "rectTransform": {}, "components": [ { "type": "EscapeButtonControler" } ] }
      ]
    })";
    engine::TemplateLoader loader;
    engine::GameObject* dialog = loader.InstantiateText(screen);
    ASSERT_NE(dialog, nullptr);
    for (const char* name : {"first", "second"})
        dialog->transform()->Find(name)->gameObject()->GetComponent<engine::Button>()->onClick.Add(
            [this, name] { Note(name); });
    auto* scene = dialog->GetComponent<BaseScene>();
    ASSERT_TRUE(scene->OnEscClick);
    scene->OnEscClick();
    EXPECT_EQ(trace, (Trace{"second@0.00"}));
}

}  // namespace
