/*
 * Holds the built-in theme catalogue and matches the player record to it. The record stores picks
 * as identifiers, and Current turns them into entries. UpdatePlayBackground and UpdatePlaySkin put
 * the result into the static fields, and UpdateThemePlayBackground then shows the stored picture
 * on the table, so it has to come after UpdatePlayBackground. Loading and the theme screen report
 * back through a callback.
 */
#include "themes/ThemeHelper.h"

#include "framework/GameData.h"
#include "framework/LoaderHelper.h"
#include "framework/MySolitaireHelper.h"
#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"
#include "table/PlayScene.h"
#include "themes/PokerFrontData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"

namespace {

// The first free win animation of the shipped table.
constexpr const char* kFirstAnimation = "1";

// Gives an unset list an empty value; a list that is already there keeps its entries.
template <typename List>
void EnsureEmpty(List& list) {
    if (!list) list.emplace();
}

}  // namespace

// The values follow the field order of ThemeConfig. The list is static, so references and the
// pointers from Current stay valid while the program runs.
const std::vector<ThemeConfig>& ThemeHelper::play_backgrounds() {
    static const std::vector<ThemeConfig> kind{{"1", "assets/builds/themes/play_backgrounds_thumbnail/1.png",
                                                "play_backgrounds_thumbnail_1.assetbundle",
                                                "assets/builds/themes/play_backgrounds/1.png",
                                                "play_backgrounds_1.assetbundle"}};
    return kind;
}

// Identifier and group name differ here: the pick "0" leads to the skin group "1", held in
// asset_path.
const std::vector<ThemeConfig>& ThemeHelper::play_skins() {
    static const std::vector<ThemeConfig> kind{
        {"0", "assets/builds/themes/play_theme_skins/theme_skins_1/theme_skin.png", "", "1",
         "theme_skins_1.assetbundle"}};
    return kind;
}

const std::vector<ThemeConfig>& ThemeHelper::poker_backgrounds() {
    static const std::vector<ThemeConfig> kind{{"1", "", "", "assets/builds/themes/poker_backgrounds/poker_back_1.png",
                                                "poker_backgrounds_poker_back_1.assetbundle"}};
    return kind;
}

const std::vector<ThemeConfig>& ThemeHelper::poker_fronts() {
    static const std::vector<ThemeConfig> kind{
        {"1", "", "", "Assets/Builds/themes/poker_fronts/poker_front_suit_1", "poker_front_suit_1.assetbundle"}};
    return kind;
}

// An unknown identifier falls back to the first entry, so a record naming a style outside the
// catalogue still gets one. An empty identifier is not compared at all.
const ThemeConfig* ThemeHelper::Current(const std::vector<ThemeConfig>& kind, const std::string& identifier) {
    if (kind.empty()) return nullptr;
    for (const ThemeConfig& entry : kind)
        if (!identifier.empty() && entry.identifier == identifier) return &entry;
    return &kind.front();
}

// The second load starts in the callback of the first, and only the second is given `callAction`,
// so it follows both. The action is captured by value because the callback may run after this
// function has returned.
void ThemeHelper::LoadDefaultBundles(Action callAction) {
    const ThemeConfig* background = Current(play_backgrounds(), GameData::Get().select_play_background);
    MySolitaireHelper::LoadDefaultBundles(background ? background->asset_bundle : std::string(), [callAction] {
        std::vector<std::string> packs;
        for (const auto* kind : {&play_skins(), &poker_backgrounds(), &poker_fronts()})
            for (const ThemeConfig& entry : *kind) packs.push_back(entry.asset_bundle);
        MySolitaireHelper::LoadDefaultBundles(packs, callAction);
    });
}

// Each block runs only while its field is empty, so picks already made are kept and a second call
// does not reset them. Where a pick is missing, its list of owned entries is replaced by the
// default alone.
void ThemeHelper::Initialize() {
    GameData& data = GameData::Get();
    if (!data.poker_animations || data.poker_animations->empty()) {
        data.poker_animations = std::vector<std::string>{kFirstAnimation};
        data.poker_animations_unlock = std::vector<std::string>{kFirstAnimation};
    }
    EnsureEmpty(data.bedisplayed_animations);
    if (data.select_poker_front.empty()) {
        const ThemeConfig& front = poker_fronts().front();
        data.select_poker_front = front.identifier;
        data.select_poker_front_last = front.identifier;
        PokerFrontData record;
        record.identifier = front.identifier;
        // The default front counts as complete although poker_numbers stays empty, so `completed`
        // must not be worked out from the numbers.
        record.completed = true;
        data.poker_fronts = std::vector<PokerFrontData>{record};
    }
    if (data.select_poker_background.empty()) {
        data.select_poker_background = poker_backgrounds().front().identifier;
        data.poker_backgrounds = std::vector<std::string>{data.select_poker_background};
    }
    if (data.select_play_background.empty()) {
        data.select_play_background = play_backgrounds().front().identifier;
        data.play_backgrounds = std::vector<std::string>{data.select_play_background};
    }
    if (data.select_play_skin.empty()) {
        data.play_skins = std::vector<std::string>{play_skins().front().identifier};
        data.select_play_skin = play_skins().front().identifier;
    }
    EnsureEmpty(data.play_backgrounds_red_dot);
    EnsureEmpty(data.play_skins_red_dot);
    EnsureEmpty(data.poker_backgrounds_red_dot);
    // Last, because it reads the pick that may only just have been filled in above.
    UpdatePlayBackground();
}

void ThemeHelper::UpdatePlayBackground() {
    const ThemeConfig* current = Current(play_backgrounds(), GameData::Get().select_play_background);
    if (!current) return;
    using Tarnwick::Helpers::LoaderHelper;
    play_background_sprite = LoaderHelper::GetAsset<engine::Sprite>(current->asset_path);
    // When the picked picture is not found, the first entry's is tried. If that fails too, the
    // field is left null.
    if (!play_background_sprite)
        play_background_sprite = LoaderHelper::GetAsset<engine::Sprite>(play_backgrounds().front().asset_path);
}

void ThemeHelper::UpdateThemePlayBackground() {
    PlayScene* table = PlayScene::Get();
    engine::Transform* node = table ? table->transform()->Find("background_canvas/background") : nullptr;
    // Without a table, the node or its image, nothing happens; the picture stays in the static
    // field for a later call.
    if (auto* image = node ? node->gameObject()->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(play_background_sprite);
}

void ThemeHelper::UpdatePlaySkin() {
    const std::string& selected = GameData::Get().select_play_skin;
    // No pick yet leaves the current skin group unchanged.
    if (selected.empty()) return;
    if (const ThemeConfig* skin = Current(play_skins(), selected)) theme_skin_group = skin->asset_path;
}

bool ThemeHelper::HadRedDot() {
    const GameData& data = GameData::Get();
    // An unset list counts as empty, so this may be asked before Initialize has run.
    const auto has = [](const GameData::ListOf<std::string>& list) { return list && !list->empty(); };
    return has(data.play_backgrounds_red_dot) || has(data.play_skins_red_dot) || has(data.poker_backgrounds_red_dot);
}

void ThemeHelper::ViewThemeScene(Action callAction) {
    using namespace Tarnwick::ScenesManager;
    // The theme screen's tabs are not there yet; only its opening.
    BaseScene* screen = MySceneManager::GetDefault()->Popup<BaseScene>("theme_scene", SceneEffects::DownFadeInEffect,
                                                                       {}, {}, MySceneManager::kGrayColor);
    // When the screen does not open, the action runs at once, so a caller waiting for it is not
    // left hanging.
    if (!screen) {
        if (callAction) callAction();
        return;
    }
    // Other states of the screen are passed over; only Closed runs the action. It is moved here,
    // past the early return that still needs it.
    screen->AddListener([callAction = std::move(callAction)](const std::string& state, BaseScene*) {
        if (state == BaseScene::Closed && callAction) callAction();
    });
}

// The cards are taken by value because the routine goes on after the caller's list may be gone,
// and as handles because a card may be destroyed during a wait.
engine::Routine ThemeHelper::LevelCompletedAnimationRunning(
    engine::Transform* /*solitaire_board*/, std::vector<engine::Handle<engine::Transform>> running_pokers) {
    // Waits as long as the cards would take one after another: 52 cards give 52 x 0.015 = 0.78 s,
    // and with the pause below the first fade starts after about 1.78 s.
    for (std::size_t i = 0; i < running_pokers.size(); ++i) co_await engine::WaitForSeconds(0.015);
    co_await engine::WaitForSeconds(1.0);
    for (const auto& card : running_pokers) {
        if (engine::Transform* view = card.get()) {
            engine::GameObject* object = view->gameObject();
            auto* group = object->GetComponent<engine::CanvasGroup>();
            // A group already on the card is reused, so a second run does not add another.
            if (!group) group = object->AddComponent<engine::CanvasGroup>();
            engine::DOFade(group, 0.0f, 0.15f);
        }
        // Also waited for a card that is gone, which keeps the rhythm even. The routine ends 0.015
        // s after the last fade starts, so that fade of 0.15 s is still running then.
        co_await engine::WaitForSeconds(0.015);
    }
}
