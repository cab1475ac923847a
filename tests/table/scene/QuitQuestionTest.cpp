// Escape asks before quitting, and only while the table is at rest in play.
#include "PlaySceneFixture.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "menus/MessageScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

namespace spider::test {
namespace {

using Tarnwick::ScenesManager::MySceneManager;

class QuitQuestionTest : public PlaySceneFixture {
protected:
    // Three seconds let the deal finish, so the table is at rest when a test begins; the quit test
    // relies on this, as it sets no game state itself.
    void SetUp() override {
        PlaySceneFixture::SetUp();
        Open();
        RunTo(3);
    }
    // Null when the top scene is of another type, which is how the tests see that no question is
    // open.
    MessageScene* Question() const {
        return dynamic_cast<MessageScene*>(MySceneManager::GetDefault()->GetTopScene());
    }
    // Raises the button's event directly, without pointer input. A question must be open, as the
    // result of Question() is used unchecked.
    void Press(const char* path) {
        Question()->transform()->Find(path)->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    }
    // Runs 0.6 seconds of frames, enough for the question to open or close.
    void Settle() {
        for (int i = 0; i < 60; ++i) Step(0.01);
    }
};

TEST_F(QuitQuestionTest, AskedOnlyInReadyOrGamingWithoutAMask) {
    struct Case {
        GameState state;
        const char* mask;  // shown during the press, or none
        bool asked;
    };
    const Case cases[] = {
        {GameState::Ready, nullptr, true},
        {GameState::Gaming, nullptr, true},
        {GameState::Send, nullptr, false},  // dealing
        {GameState::Animation, nullptr, false},
        {GameState::Celebrate, nullptr, false},
        {GameState::Celebrate_Finish, nullptr, false},
        {GameState::Gaming, "img_mask", false},           // the wand at work
        {GameState::Ready, "auto_shoupai_mask", false},  // a deal, the wand or auto-complete
        {GameState::Gaming, "shoupai_mask", true},       // a run flying is not in the rule
    };
    // All cases share one table, so each has to hide its mask and close its question before the
    // next begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.state)) + " " + (c.mask ? c.mask : "no mask"));
        Record().gameState = c.state;
        engine::Transform* mask =
            c.mask ? scene->transform()->Find(std::string(PlayScene::kBoard) + "/" + c.mask) : nullptr;
        if (mask) mask->gameObject()->SetActive(true);
        PressKey(engine::KeyCode::Escape);
        Settle();
        // Fatal on a mismatch, since the lines below use Question() without checking it.
        ASSERT_EQ(Question() != nullptr, c.asked);
        if (mask) mask->gameObject()->SetActive(false);
        if (!c.asked) continue;
        EXPECT_EQ(Question()->transform()->Find("main_canvas/root/title_background/title_label")
                      ->gameObject()->GetComponent<engine::Text>()->text(),
                  "Quit");
        // No second question while the first is open.
        PressKey(engine::KeyCode::Escape);
        Settle();
        // The table and one question; a second question would make three.
        EXPECT_EQ(MySceneManager::GetDefault()->SceneCount(), 2);
        Press("main_canvas/root/close_button");
        Settle();
        EXPECT_EQ(MySceneManager::GetDefault()->SceneCount(), 1);
        EXPECT_FALSE(engine::Application::QuitRequested());
    }
}

TEST_F(QuitQuestionTest, ConfirmingQuitsHalfASecondAfterTheQuestionCloses) {
    PressKey(engine::KeyCode::Escape);
    Settle();
    ASSERT_NE(Question(), nullptr);
    Press("main_canvas/root/sure_button");
    // At 0.45 seconds the question is gone but no quit is requested yet; the ten frames further
    // down reach 0.55, which pins the half second to within 0.05 on either side.
    for (int i = 0; i < 45; ++i) Step(0.01);
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_EQ(MySceneManager::GetDefault()->SceneCount(), 1);
    for (int i = 0; i < 10; ++i) Step(0.01);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace spider::test
