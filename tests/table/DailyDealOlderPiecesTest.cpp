// The older table pieces: the one-game record under its own key, the older
// board's counters and timers, the step buffers and the picture pre-loading.
#include "support/GameServiceFixture.h"

#include "table/DisableSystem.h"
#include "table/MovesSystem.h"
#include "table/OnceGameData.h"
#include "table/OpenPokerBuffer.h"
#include "table/Poker.h"
#include "table/PreLoadHelper.h"
#include "table/ScoreSystem.h"
#include "table/SolitaireBoard.h"
#include "table/UserStepBuffer.h"

#include "framework/MyStateManager.h"
#include "themes/ThemeSpriteHelper.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/storage/Files.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Text.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace spider::test {
namespace {

// The one-game record is a single shared object that outlives a test. It is unloaded before and
// after each one, so that the next Instance() reads the store afresh.
class OlderPiecesTest : public spider::testing::GameServiceFixture {
protected:
    void SetUp() override {
        GameServiceFixture::SetUp();
        engine::RegisterUiComponents();
        OnceGameData::Unload();
    }
    void TearDown() override {
        // The record is dropped while the services of the base fixture are still up.
        OnceGameData::Unload();
        GameServiceFixture::TearDown();
    }
    // Sets the face directly, without a flip, so no time has to pass before the card is used.
    Poker* Card(int index, bool face) {
        Poker* card = engine::GameObject::Create("card")->AddComponent<Poker>();
        card->SetIndex(index);
        card->is_face = face;
        return card;
    }
};

TEST_F(OlderPiecesTest, TheOneGameRecordIsWrittenOnlyBySaveAndReadBack) {
    OnceGameData& record = OnceGameData::Instance();
    EXPECT_TRUE(record.initialPokers.empty() && record.pokerDatas.empty() && record.gameSteps.empty());
    Poker* a = Card(7, false);
    Poker* b = Card(40, true);
    record.SetInitalPokers({a, b});
    // The arguments are the old parent's face, the card, its old pile and place, its new pile and
    // place, and whether the step collected a run. Here card 40 goes from place 5 of pile 13 to
    // place 6 of pile 14.
    record.AddStep(true, 40, 13, 5, 14, 6, false);
    record.AddStep(false, 12, 15, 0, 0, 0, true);
    // The calls so far change only the object in memory; the key appears with Save.
    EXPECT_FALSE(Spider::MyStateManager::HasKey(OnceGameData::OnceGameDataKey));

    // Save flattens the piles in order into one list, so pile 20's only card becomes the third
    // entry. Card b lies in both piles and is written once for each.
    record.Save({{13, {a, b}}, {20, {b}}});
    ASSERT_TRUE(Spider::MyStateManager::HasKey(OnceGameData::OnceGameDataKey));
    ASSERT_EQ(record.initialPokers.size(), 2u);
    EXPECT_EQ(record.initialPokers[0].index, 7);
    EXPECT_FALSE(record.initialPokers[0].is_face);
    // The opening cards belong to no pile, hence -1; their list_index is their place in the order
    // given.
    EXPECT_EQ(record.initialPokers[1].stack_index, -1);
    EXPECT_EQ(record.initialPokers[1].list_index, 1);
    // Every saved card is face up, whatever its face.
    ASSERT_EQ(record.pokerDatas.size(), 3u);
    for (const PokerData& p : record.pokerDatas) EXPECT_TRUE(p.is_face);
    EXPECT_EQ(record.pokerDatas[2].stack_index, 20);
    EXPECT_EQ(record.pokerDatas[2].list_index, 0);

    // The text is taken before the unload, so the comparison does not lean on the dropped object.
    const std::string saved = record.ToJson();
    OnceGameData::Unload();  // the next run
    const OnceGameData& back = OnceGameData::Instance();
    EXPECT_EQ(back.ToJson(), saved);
    ASSERT_EQ(back.gameSteps.size(), 2u);
    EXPECT_TRUE(back.gameSteps[0].old_parent_face);
    EXPECT_EQ(back.gameSteps[0].OldStep.stack_index, 13);
    EXPECT_EQ(back.gameSteps[0].CurrentStep.list_index, 6);
    EXPECT_TRUE(back.gameSteps[1].is_shou);
    // rfind from position 0 that returns 0 means "starts with", which pins the order of the keys
    // in the stored text.
    EXPECT_EQ(back.ToJson().rfind(R"({"initialPokers":[{"index":7,"is_face":false,"stack_index":-1,"list_index":0})", 0),
              0u);
}

TEST_F(OlderPiecesTest, AStoredOneGameRecordThatDoesNotReadIsKeptAside) {
    // One text is no JSON, one has a number where a boolean belongs, and one has an object where a
    // list belongs.
    for (const char* text : {"not json", R"({"gameSteps":[{"is_shou":1}]})", R"({"pokerDatas":{}})"}) {
        SCOPED_TRACE(text);
        OnceGameData::Unload();
        Spider::MyStateManager::SetString(OnceGameData::OnceGameDataKey, text);
        // This first Instance() after the unload does the reading, so the key can be checked only
        // after it.
        EXPECT_TRUE(OnceGameData::Instance().gameSteps.empty());
        EXPECT_FALSE(Spider::MyStateManager::HasKey(OnceGameData::OnceGameDataKey));
    }
}

TEST_F(OlderPiecesTest, TheOlderCountersKeepTheirBounds) {
    engine::TemplateLoader loader;
    // The nested names form the paths by which the two systems reach their labels, so renaming a
    // level here breaks the lookup.
    engine::GameObject* board = loader.InstantiateText(R"({"name": "board", "rectTransform": {}, "children": [
        {"name": "default_layouts", "rectTransform": {}, "children": [{"name": "mode_layouts", "rectTransform": {},
         "children": [
            {"name": "score_system", "rectTransform": {}, "children": [
                {"name": "score_label", "rectTransform": {}, "components": [{"type": "Text"}]}]},
            {"name": "moves_system", "rectTransform": {}, "children": [
                {"name": "moves_label", "rectTransform": {}, "components": [{"type": "Text"}]}]}]}]}]})",
                                                       nullptr);
    ASSERT_TRUE(board);
    auto* score = board->AddComponent<ScoreSystem>();
    // Switching the score off hides its area, but the label goes on being written.
    Record().score_mode_setting = false;
    score->StartScore(30);
    EXPECT_EQ(score->score_label->text(), "30");
    EXPECT_FALSE(board->transform()->Find(ScoreSystem::kArea)->gameObject()->activeSelf());
    score->AppendScore(5);
    score->ReverseScore(100);  // more than the total
    // 30 + 5 - 100 would be -65; the total stops at 0.
    EXPECT_EQ(score->TotalScore(), 0);
    EXPECT_EQ(score->score_label->text(), "0");

    auto* moves = board->AddComponent<MovesSystem>();
    Record().level_easy = false;
    // Starting at 49 puts the next two steps on either side of the limit: 50 moves leave the flag
    // alone, and 51 set it.
    moves->StartMoves(49);
    moves->AppendStep();  // the 50th
    EXPECT_FALSE(Record().level_easy);
    moves->AppendStep();  // the 51st
    EXPECT_TRUE(Record().level_easy);
    EXPECT_EQ(moves->timing_label->text(), "51");
    moves->Replay();
    EXPECT_EQ(moves->PlayMoves(), 0);
}

TEST_F(OlderPiecesTest, TheDisableTimersRunDownAndKeysHoldTheHand) {
    auto* disable = engine::GameObject::Create("board")->AddComponent<DisableSystem>();
    disable->Disable(2.0f);
    // A shorter request never cuts a longer one that is still running.
    disable->Disable(0.5f);  // keeps 2 s
    disable->DisableDrag(0.3f);
    EXPECT_FALSE(disable->Available());
    disable->RunDown(1.0f);
    EXPECT_FLOAT_EQ(disable->disable_hand_duration, 1.0f);
    // The hand and the drag have separate timers: the hand is still held for 1 s while the drag is
    // free again.
    EXPECT_TRUE(disable->AvailableDrag());
    EXPECT_FLOAT_EQ(disable->disable_drag_duration, 0);  // stops at 0
    disable->RunDown(1.0f);
    EXPECT_TRUE(disable->Available());
    disable->Disable(std::string("key"));
    // The same key given twice counts once, so the single Release below frees the hand.
    disable->Disable(std::string("key"));
    EXPECT_FALSE(disable->Available());
    disable->Release("key");
    EXPECT_TRUE(disable->Available());
}

TEST_F(OlderPiecesTest, OnlyAnOpenCardViewIsTurnedBack) {
    SolitaireBoard* board = engine::GameObject::Create("board")->AddComponent<SolitaireBoard>();
    // The plain buffer answers true, whereas the card view's buffer answers false in each case
    // below.
    EXPECT_TRUE(UserStepBuffer().Undo(*board));
    auto* view = engine::GameObject::Create("view")->AddComponent<NormalPoker>();
    view->rotate_transform = engine::GameObject::Create("turning")->transform();
    OpenPokerBuffer buffer(view);
    EXPECT_FALSE(buffer.Undo(*board));
    EXPECT_FALSE(view->poker_opening);
    view->poker_opening = true;
    // The result is false for an open view as well as a closed one, so only poker_opening tells
    // whether the view was turned back.
    EXPECT_FALSE(buffer.Undo(*board));
    EXPECT_FALSE(view->poker_opening);
    Step(0.15);
    // Adding two full turns first makes a negative angle comparable: -90 + 720 = 630, which leaves
    // 270.
    const float y = std::fmod(view->rotate_transform->localEulerAngles().y + 720.0f, 360.0f);
    EXPECT_NEAR(y, 270, 1);  // three quarters of the turn (OutQuad at half time)
    // A buffer without a view is allowed and does nothing.
    EXPECT_FALSE(OpenPokerBuffer(nullptr).Undo(*board));
}

TEST_F(OlderPiecesTest, ThePicturesOfAPackAreRegisteredOneEveryTenthOfASecond) {
    const auto white = engine::Files::ReadBytes(SPIDER_SOURCE_DIR "/content/packs/local/assets/builds/local/white.png");
    ASSERT_TRUE(white);
    engine::PackWriter writer;
    std::vector<std::string> paths;
    for (int i = 0; i < 30; ++i) {
        // Registered as "SuitS_9/face_i.png", which the pack finds as a whole path.
        paths.push_back("Suits_9/face_" + std::to_string(i) + ".png");
        // All thirty entries share the same image bytes; only their names matter to the count.
        writer.Add(paths.back(), *white);
    }
    auto bytes = writer.Build();
    ASSERT_TRUE(bytes);
    // The pack must be in the registry before the coroutine starts, because the pictures are
    // looked up there.
    ASSERT_TRUE(engine::PackRegistry::Global().Add(engine::AssetPack::LoadFromMemory(*bytes, "suit_9.assetbundle")));
    auto* preload = PreLoadHelper::Get();
    preload->StartCoroutine(preload->LoadSprite(paths));
    // Asks for each path by its converted name, since the pictures are cached under that name and
    // not under the path.
    const auto cached = [&paths] {
        int n = 0;
        for (const std::string& path : paths)
            n += Spider::Helper::ThemeSpriteHelper::Get()->GetSprite(PreLoadHelper::SpriteName(path)) != nullptr;
        return n;
    };
    // The first picture comes at once and another every 0.1 s, so at 1.05 s there are 10 + 1 = 11,
    // and the count stays at 30 once the list is through. The instants lie midway between two
    // pictures, where rounding of the summed steps cannot change the count.
    const struct {
        double at;
        int cached;
    } instants[] = {{0.05, 1}, {0.15, 2}, {1.05, 11}, {2.85, 29}, {2.95, 30}, {4.0, 30}};
    double t = 0;
    for (const auto& i : instants) {
        // The small margin stops a sum that falls just short of the instant from taking one step
        // too many.
        for (; t + 1e-9 < i.at; t += 0.05) Step(0.05);
        EXPECT_EQ(cached(), i.cached) << i.at;
    }
}

TEST(PreLoadNameTest, TheFolderGetsCapitalSAndTheFileStays) {
    // Only the last folder and the file are kept. In suits_2 both letters s become capitals. A
    // path with no folder, or with an empty one before the slash, comes back unchanged.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"assets/builds/themes/poker_fronts/suits_2/black_poker_1.png", "SuitS_2/black_poker_1.png"},
        {"a/b.png", "a/b.png"},
        {"b.png", "b.png"},
        {"/b.png", "/b.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(PreLoadHelper::SpriteName(c.path), c.name) << c.path;
}

}  // namespace
}  // namespace spider::test
