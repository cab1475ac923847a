/*
 * Builds a playable table scene for tests and drives it frame by frame. SetUp registers component
 * types and loads packs, BuildWorld parks the card views, and Open navigates to the scene, starts
 * it and notes the time from which Since and RunTo count. The input helpers queue an event and
 * step a frame, while the reading helpers turn cards into values or positions that tests can
 * compare. Restart replaces the World and drops the loaded game and theme data, but packs,
 * registrations and screen size carry over.
 */
#include "PlaySceneFixture.h"

#include "support/TableBoard.h"
#include "table/TableComponents.h"

#include "framework/FrameworkComponents.h"
#include "framework/MySceneManager.h"
#include "framework/ObjectsHelper.h"
#include "menus/MenuComponents.h"
#include "themes/ThemeData.h"
#include "ui_kit/LocalizationComponents.h"
#include "ui_kit/UiKitComponents.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"

#include "framework/LoaderHelper.h"
#include "framework/LoaderAssetResolver.h"

namespace spider::test {
namespace {

const char* const kPacks[] = {"local.assetbundle",
                              "config.assetbundle",
                              "common.assetbundle",
                              "play_backgrounds_1.assetbundle",
                              "theme_skins_1.assetbundle",
                              "poker_front_suit_1.assetbundle",
                              "poker_front_suit_2.assetbundle",
                              "poker_front_suit_3.assetbundle",
                              "poker_backgrounds_poker_back_1.assetbundle",
                              "poker_backgrounds_poker_back_2.assetbundle"};

using Pool = Tarnwick::Helpers::ObjectsHelper<engine::Transform>;

}  // namespace

void PlaySceneFixture::SetUp() {
    GameServiceFixture::SetUp();
    auto facts = engine::Application::Facts();
    facts.streamingAssetsPath = SPIDER_SOURCE_DIR "/content/streaming";
    engine::Application::Configure(facts);
    engine::RegisterUiComponents();
    Tarnwick::UI::UIs::RegisterUiKitComponents();
    Tarnwick::Helpers::RegisterFrameworkComponents();
    Tarnwick::Localization::RegisterLocalizationComponents();
    RegisterTableComponents();
    RegisterMenuComponents();
    // Components and packs have to be in place before BuildWorld, which instantiates the card
    // prefab. A pack that fails to load ends SetUp here, with its path in the message.
    for (const char* name : kPacks) {
        const std::string file = std::string(SPIDER_BINARY_DIR) + "/Vospel-GooglePlay/" + name;
        auto pack = engine::AssetPack::LoadFromFile(file);
        ASSERT_TRUE(pack) << file;
        engine::PackRegistry::Global().Add(pack);
    }
    engine::Screen::SetSize(1080, 1920);
    Spider::ThemeData::Unload();
    BuildWorld();
}

void PlaySceneFixture::TearDown() {
    scene = nullptr;
    Spider::ThemeData::Unload();
    engine::Screen::SetSize(540, 960);
    GameServiceFixture::TearDown();
}

void PlaySceneFixture::BuildWorld() {
    engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
    auto card = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Template>("Poker_Vertical.prefab");
    ASSERT_TRUE(card);
    Tarnwick::Helpers::LoaderAssetResolver resolver;
    engine::TemplateLoader loader(&resolver);
    for (int n = 0; n < PokerTable::kCards; ++n) {
        engine::GameObject* view = loader.Instantiate(*card);
        ASSERT_TRUE(view);
        // The pool keeps views by name, so each is named before it is parked: with 104 cards,
        // V_Poker_0 to V_Poker_103.
        view->SetName("V_Poker_" + std::to_string(n));
        Pool::Get()->DestroyObject(view->transform());
    }
}

PlayScene* PlaySceneFixture::Open() {
    scene = Tarnwick::ScenesManager::MySceneManager::GetDefault()->Navigation<PlayScene>(PlayScene::kTemplateName);
    EXPECT_TRUE(scene);
    // The ASSERT macros can't be used in a function that returns a value, so a failed navigation
    // is recorded by EXPECT_TRUE and leaves here with null.
    if (!scene) return nullptr;
    scene->OnStart();
    // Sets the zero point for Since and RunTo; each successful Open, and so each Restart, starts
    // the count again.
    openedAt_ = engine::Time::timeAsDouble();
    return scene;
}

void PlaySceneFixture::OpenDealt() {
    // Set before Open, so that the record already holds it when the scene starts and chooses its
    // deal.
    Record().newPlayerTime = 11;
    Open();
    RunTo(3);
    ASSERT_EQ(scene->move_Count, 0);
}

void PlaySceneFixture::Lay(GameType type, std::string_view text) {
    LayOutBoard(scene->table, type, text);
    Step(1.0 / 120.0);
}

std::string PlaySceneFixture::Pile(int pile) const { return PileText(scene->table, pile); }

// Goes from the node's space to world space and then through the root canvas's camera, so a node
// on a nested canvas works too; the depth is dropped.
engine::Vector2 PlaySceneFixture::ScreenOf(const engine::Transform* node, engine::Vector3 local) const {
    const engine::Canvas* canvas = engine::Canvas::Of(node);
    const engine::Vector3 p = canvas->rootCanvas()->worldCamera()->WorldToScreenPoint(node->TransformPoint(local));
    return {p.x, p.y};
}

void PlaySceneFixture::Click(engine::Vector2 at) {
    engine::Input& input = engine::Input::Of(*world);
    input.QueuePointerDown(at);
    Step(1.0 / 120.0);
    input.QueuePointerUp(at);
    Step(1.0 / 120.0);
}

void PlaySceneFixture::Click(const Poker* card) { Click(ScreenOf(card->transform(), {0, 40, 0})); }

PlayScene* PlaySceneFixture::Restart(bool saving) {
    if (scene && saving) scene->OnApplicationQuit();
    scene = nullptr;
    GameData::Unload();
    Spider::ThemeData::Unload();
    // Frees the old World before the new one is built; assigning alone would construct the second
    // while the first still existed. Card pointers taken earlier must be fetched again afterwards.
    world.reset();
    world = std::make_unique<engine::World>();
    BuildWorld();
    return Open();
}

double PlaySceneFixture::Since() const { return engine::Time::timeAsDouble() - openedAt_; }

// The half step absorbs rounding in the clock: 3 seconds at 1/120 end after 360 frames, without
// risking a 361st. A time already passed runs no frame.
void PlaySceneFixture::RunTo(double seconds, double dt) {
    while (Since() + dt / 2 < seconds) Step(dt);
}

std::vector<PlaySceneFixture::CardState> PlaySceneFixture::Cards() const {
    std::vector<CardState> out;
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const Poker* c = scene->table.PokerAt(k);
        out.emplace_back(c->Index(), c->is_face, c->current_Stack_index_i, c->parent_index, c->child_index);
    }
    return out;
}

std::vector<Poker*> PlaySceneFixture::Chain(int pile) const {
    std::vector<Poker*> out;
    const Poker_Stack* base = scene->table.StackAt(pile);
    // Depth 0 is the first card on the base, and the null past the last card ends the loop. An
    // empty pile gives an empty vector, on which Last must not be called.
    for (int depth = 0; Poker* c = scene->table.GetPoker_Child_Obj(base, depth); ++depth) out.push_back(c);
    return out;
}

// A card's view can hang under another card, so local positions aren't comparable; going through
// world space brings them all into one layer.
engine::Vector3 PlaySceneFixture::InLayer(const Poker* card) const {
    engine::Vector3 p = scene->table.poker_parent->InverseTransformPoint(card->transform()->position());
    p.z = 0;
    return p;
}

engine::Vector3 PlaySceneFixture::BaseInLayer(int pile, int depth) const {
    const engine::Transform* base = scene->table.StackAt(pile)->transform();
    // The offset is applied in the base's own space, before the conversion: depth 2 shifts the
    // point by twice moveBack_Region along y.
    engine::Vector3 p = scene->table.poker_parent->InverseTransformPoint(
        base->TransformPoint({0, scene->table.moveBack_Region * float(depth), 0}));
    p.z = 0;
    return p;
}

std::string PlaySceneFixture::SpriteOf(const Poker* card, const char* part) const {
    const engine::Transform* node = card->transform()->FindChild(part);
    const auto* image = node ? node->gameObject()->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name : "";
}

bool PlaySceneFixture::PartShown(const Poker* card, const char* part) const {
    const engine::Transform* node = card->transform()->FindChild(part);
    // Reads the node's own flag, whatever its parents' state; a part that isn't found counts as
    // not shown.
    return node && node->gameObject()->activeSelf();
}

void PlaySceneFixture::PressKey(engine::KeyCode key) {
    engine::Input::Of(*world).QueueKey(key, true);
    Step(1.0 / 120.0);
    engine::Input::Of(*world).QueueKey(key, false);
    Step(1.0 / 120.0);
}

}  // namespace spider::test
