/*
 * Connects the bar's buttons to the scenes and helpers they open, and keeps the look of the bar in
 * step with the game. OnStart comes first: it stores the table, resets the flags and has
 * DownUIFunc attach the click handlers. The handlers that open something take the hint down
 * beforehand, while the hint button starts one only on a resting board. Nodes are found by path,
 * and a missing one makes its step do nothing. Masks and the menu are closed by raising their own
 * buttons' clicks through Press.
 */
#include "table_aids/BottomUI.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"
#include "menus/MessageScene.h"
#include "menus/SettingScene.h"
#include "progression/DailyBonusHelper.h"
#include "progression/DailyMissionHelper.h"
#include "table/PlayScene.h"
#include "table/PlayStartScene.h"
#include "table_aids/MagicScene.h"
#include "table_aids/MagicStick.h"
#include "table_aids/UIAppButton.h"
#include "themes/ThemeHelper.h"
#include "ui_kit/LocalizationHelper.h"
#include "ui_kit/MyEffectHelper.h"
#include "ui_kit/ScreenOrientationManager.h"
#include "ui_kit/UIEmpty.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

using Tarnwick::Helpers::MyEffectHelper;
using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace {

constexpr const char* kStartButton = "ButtonArea/Start_Button";
constexpr const char* kHintButton = "ButtonArea/Hint_Button";
constexpr engine::Vector2 kThemeDotPlace{45, 60};
constexpr float kThemeDotScale = 0.8f;
constexpr float kDimmedHint = 0.5f;

// Without a localization helper the text is empty, so callers need no check of their own.
std::string Text(std::string_view key) {
    auto strings = Tarnwick::Localization::LocalizationHelper::Get();
    return strings ? strings->GetString(key, "") : std::string();
}

bool Shown(const engine::Transform* node) { return node && node->gameObject()->activeInHierarchy(); }

// The click handlers are raised directly, so neither the button's interactable state nor a hit
// area is looked at here. A null node or one without a button is ignored.
void Press(engine::Transform* node) {
    if (auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr) button->onClick.Raise();
}

}  // namespace

// The table may be null: the pile list then stays empty, and the handlers that need a table check
// for it. The fields are set before DownUIFunc, which reads gameScene to find the board.
void BottomUI::OnStart(PlayScene* game) {
    gameScene = game;
    start_button = transform()->Find(kStartButton);
    IsCloseDibuUI = false;
    IsHint = false;
    const auto* orientation = Tarnwick::ScreenOrientations::ScreenOrientationManager::Get();
    // Portrait is assumed when there is no orientation manager.
    IsVertical = !orientation ||
                 orientation->tarnwickOrientation == Tarnwick::ScreenOrientations::TarnwickOrientation::Portrait;
    gameStyleTF = game ? game->transform()->Find(kGameStyle) : nullptr;
    poker_stack_list.clear();
    // A missing base still adds an empty entry, so an index here means the same pile as in the
    // table's own list.
    if (game)
        for (const auto& base : game->table.poker_stack_list)
            poker_stack_list.emplace_back(base ? base->transform() : nullptr);
    // Bind adds handlers without removing earlier ones, so a second run on the same bar would make
    // one press act twice.
    DownUIFunc();
    UpdateHintButton();
}

// Just the icon's opacity follows the button's state, and nothing here listens for changes: call
// this again after the button is enabled or disabled.
void BottomUI::UpdateHintButton() {
    engine::Transform* node = transform()->Find(kHintButton);
    auto* button = node ? node->gameObject()->GetComponent<UIAppButton>() : nullptr;
    engine::Transform* look = button ? node->Find("Down/Image") : nullptr;
    if (auto* image = look ? look->gameObject()->GetComponent<engine::Image>() : nullptr)
        image->SetColor({1, 1, 1, button->interactable() ? 1.0f : kDimmedHint});
}

void BottomUI::SetGameStyleLabel() {
    engine::Transform* style = gameStyleTF.get();
    engine::Transform* label = style ? style->Find("Text") : nullptr;
    auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    const GameData& data = GameData::Get();
    // The challenge is tested first, so a challenge played in "Random_Modle" is still labelled as
    // a challenge. A mode that is neither counts as the winning one.
    const char* key = data.IsChanllenge ? "Challenge_Mode" : data.gameMode == "Random_Modle" ? "Random_Mode" : "Win_Mode";
    text->SetText(Text(key));
}

void BottomUI::BottomUIDown() {
    // The menu button is pressed only while the bar is not marked closed; pressing it on a closed
    // bar would run its action once more.
    if (!IsCloseDibuUI && GameData::Get().IsAutoHide) Press(transform()->Find(kMenuDown));
}

// Tells whether the bar may act now, and also closes the board mask if one is shown, even when the
// answer is false. Asking is therefore not free of effects.
bool BottomUI::HasUIFunc() {
    const GameState state = GameData::Get().gameState;
    // The answer is taken before the mask is pressed, because the mask's handlers may change the
    // very state it is read from.
    const bool result = !IsHint && state != GameState::Send && state != GameState::Celebrate && gameScene &&
                        gameScene->move_Count <= 0;
    if (engine::Transform* mask = gameScene ? gameScene->transform()->Find(kBoardMask) : nullptr; Shown(mask))
        Press(mask);
    return result;
}

void BottomUI::SetThemeHint() {
    engine::Transform* button = transform()->Find(kThemeButton);
    // The check for an existing dot lets this run again without stacking a second dot on the
    // button.
    if (button && ThemeHelper::HadRedDot() && !MyEffectHelper::ExistRedDot(button))
        MyEffectHelper::CreateRedDot(button, kThemeDotPlace, kThemeDotScale, 0);
}

void BottomUI::check_magic_show() {
    if (engine::Transform* wand = transform()->Find(kWandButton)) wand->gameObject()->SetActive(GameData::Get().open_magic);
}

// Only the opacity changes: the wand stays active, and its press still leads to OpenWand, which
// decides what to show.
void BottomUI::show_magic_btn(bool is_show) {
    engine::Transform* wand = transform()->Find(kWandButton);
    if (auto* group = wand ? wand->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr)
        group->SetAlpha(is_show ? 1.0f : 0.5f);
}

void BottomUI::JudgeSettleScene() {}

// Gives the mask only while it is visible in the hierarchy, so callers can use the result both as
// a test and as the node to press.
engine::Transform* BottomUI::ShownHintMask() const {
    engine::Transform* mask = gameScene ? gameScene->transform()->Find(PlayScene::kHintMask) : nullptr;
    return Shown(mask) ? mask : nullptr;
}

void BottomUI::Bind(engine::Transform* root, const char* path, std::function<void(engine::Transform*)> action) {
    engine::Transform* node = root ? root->Find(path) : nullptr;
    auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The node may be destroyed between binding and click; the handle then turns empty and the
    // action is skipped.
    const engine::Handle<engine::Transform> held(node);
    button->onClick.Add(this, [held, action = std::move(action)] {
        if (engine::Transform* n = held.get()) action(n);
    });
}

void BottomUI::DownUIFunc() {
    check_magic_show();
    SetThemeHint();
    engine::Transform* table = gameScene ? gameScene->transform() : nullptr;
    engine::Transform* board = table ? table->Find(PlayScene::kBoard) : nullptr;
    if (auto* button = board ? board->gameObject()->GetComponent<engine::Button>() : nullptr) {
        // The board's earlier handlers are cleared, which leaves this one as the sole answer to a
        // tap on it.
        button->onClick.RemoveAll();
        button->onClick.Add(this, [this] {
            // A tap on the board serves the hint mask first; the menu is hidden by a later tap,
            // and only with auto-hide on.
            if (engine::Transform* mask = ShownHintMask()) Press(mask);
            else if (GameData::Get().IsAutoHide) Press(transform()->Find(kMenuDown));
        });
    }
    MySceneManager* stack = MySceneManager::GetDefault();
    // The settings and daily bonus buttons lie outside the bar, under its parent, so their paths
    // start there.
    engine::Transform* beside = transform()->parent();
    Bind(beside, "safe_area/default_layouts/btn_settings", [this, stack](engine::Transform*) {
        JudgeSettleScene();
        HideHint();
        // If the hint mask is still up after HideHint, this tap only dismisses it and the settings
        // stay closed until the next one.
        if (engine::Transform* mask = ShownHintMask()) {
            Press(mask);
            return;
        }
        if (auto* settings = stack->Popup<SettingScene>(SettingScene::kTemplateName, SceneEffects::DownFadeInEffect,
                                                        {}, {}, MySceneManager::kGrayColor))
            settings->StartSetting([] {});
    });
    Bind(beside, "safe_area/default_layouts/btn_daily_bonus", [this](engine::Transform* button) {
        JudgeSettleScene();
        HideHint();
        DailyBonusHelper::ViewDailyBonus();
        MyEffectHelper::DestoryRedDot(button);
    });
    Bind(transform(), kWandButton, [this](engine::Transform*) {
        HideHint();
        OpenWand();
    });
    theme_button = transform()->Find(kThemeButton);
    Bind(transform(), kThemeButton, [this](engine::Transform*) {
        JudgeSettleScene();
        HideHint();
        // The theme scene reports back later, when the bar may be gone, so the callback holds a
        // handle and not `this`. The dot goes only if nothing is left to announce, unlike the
        // daily bonus dot, which goes on each press.
        const engine::Handle<BottomUI> self(this);
        ThemeHelper::ViewThemeScene([self] {
            BottomUI* bar = self.get();
            if (bar && !ThemeHelper::HadRedDot()) MyEffectHelper::DestoryRedDot(bar->theme_button.get());
        });
    });
    Bind(transform(), "btn_daily_mission", [this](engine::Transform* button) {
        JudgeSettleScene();
        HideHint();
        DailyMissionHelper::NewDailyMission();
        DailyMissionHelper::ViewMission();
        // The mission mark is removed from the icon child, not from the button itself.
        MyEffectHelper::DestoryDailyMission(button->Find("icon"));
    });
    Bind(transform(), "btn_pause", [this, stack](engine::Transform*) {
        JudgeSettleScene();
        HideHint();
        if (auto* panel = stack->Popup<PlayStartScene>(PlayStartScene::kTemplateName, SceneEffects::DownFadeInEffect,
                                                       {}, {}, MySceneManager::kGrayColor))
            panel->StartPlay();
    });
    Bind(transform(), "btn_hint", [this](engine::Transform*) {
        JudgeSettleScene();
        const GameState state = GameData::Get().gameState;
        // A hint needs a game that is ready or running, move_Count at 0 or below, and no hint
        // already on. HideHint is not called here, so a press during a hint changes nothing.
        if ((state == GameState::Gaming || state == GameState::Ready) && gameScene && gameScene->move_Count <= 0 &&
            !IsHint) {
            // The flag is set before the hint starts, so a second tap is refused from this point
            // on.
            IsHint = true;
            InitFunc();
        }
    });
    Bind(transform(), "btn_undo", [this](engine::Transform* button) { Undo(button); });
}

void BottomUI::OpenWand() {
    MySceneManager* stack = MySceneManager::GetDefault();
    PlayScene* table = PlayScene::Get();
    // The offer appears only when the table's magic stick can act; otherwise, also without a
    // table, the player gets a message instead. A failed popup of the offer does not fall through
    // to the message.
    if (table && table->magicStick && table->magicStick->CanMagicFunc()) {
        if (auto* offer = stack->Popup<MagicScene>(MagicScene::kTemplateName, SceneEffects::DownFadeInEffect, {}, {},
                                                   MySceneManager::kGrayColor))
            offer->StartMessage();
        return;
    }
    auto* message = stack->Popup<MessageScene>(MessageScene::kCancelTemplateName, SceneEffects::DownFadeInEffect, {},
                                               {}, MySceneManager::kGrayColor);
    if (!message) return;
    // The answer passed to the callback is ignored: whichever it is, the stack is asked to close
    // the scene.
    message->StartMessage(Text("play_button_hint"), Text("magic_nouse"), Text("button_ok"), [](bool) {
        MySceneManager::GetDefault()->Close(SceneEffects::DownFadeOutEffect, {}, {}, MySceneManager::kGrayColor);
    });
}

// A second tap within the debounce finds no hit area: one undo per double tap.
void BottomUI::Undo(engine::Transform* button) {
    JudgeSettleScene();
    HideHint();
    // Without this hit area there is no debounce, but the undo below still happens.
    if (auto* area = button->gameObject()->GetComponent<Tarnwick::UI::UIs::UIEmpty>()) {
        area->SetRaycastTarget(false);
        const engine::Handle<Tarnwick::UI::UIs::UIEmpty> held(area);
        // The wait outlasts this call, so the area is held by handle and switched on again only if
        // it still exists.
        DelayDo(engine::WaitForSeconds(kUndoDebounce), [held] {
            if (auto* a = held.get()) a->SetRaycastTarget(true);
        });
    }
    if (gameScene) gameScene->Revoke(false);
}
