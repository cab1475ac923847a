// The table scene's start, its start-or-resume choice, its per-frame work,
// the back key and the save on leaving.
#include "table/PlayScene.h"

#include "table/GameConfig.h"
#include "table/PokerMoveLogic.h"
#include "table/SavedTable.h"
#include "table/TipInformation.h"

#include "framework/ActionManager.h"
#include "framework/GameData.h"
#include "framework/MyRunningHelper.h"
#include "framework/MySceneManager.h"
#include "framework/ObjectsHelper.h"
#include "framework/SceneEffects.h"
#include "menus/MessageScene.h"
#include "progression/LevelHelper.h"
#include "progression/TutorialHelper.h"
#include "services/ApplicationVersionHelper.h"
#include "table_aids/AutoSelectPokerButton.h"
#include "table_aids/BottomUI.h"
#include "table_aids/MagicStick.h"
#include "table_aids/PokerAni.h"
#include "themes/ThemeData.h"
#include "ui_kit/LocalizationHelper.h"
#include "ui_kit/MyEffectHelper.h"
#include "ui_kit/PlatformHelper.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/platform/window/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

using Tarnwick::Helpers::MyEffectHelper;
using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace {

constexpr float kNoticesDelay = 1.0f;
constexpr float kPendingActionDelay = 0.3f;
constexpr float kQuitDelay = 0.5f;
constexpr float kChainStepDelay = 0.01f;

// Without a localization table the text is empty, so callers build their messages without a check
// of their own.
std::string Text(std::string_view key) {
    auto table = Tarnwick::Localization::LocalizationHelper::Get();
    return table ? table->GetString(key, "") : std::string();
}

// Letters of the shipped languages' month names (Latin-1 and Cyrillic) in
// upper case; everything else as it is.
std::string UpperCase(std::string_view text) {
    // The shift works on code points, not bytes, because the accented and Cyrillic letters take
    // two bytes each in UTF-8.
    std::u32string points = engine::Utf8::ToCodePoints(text);
    for (char32_t& c : points) {
        // Most pairs lie 32 apart: U+00E9 becomes U+00C9. U+00F7 is the division sign and stays,
        // and U+00FF is left out because its capital is not 32 below it. The second Cyrillic row
        // lies 80 apart: U+0451 becomes U+0401.
        if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x44F)) c -= 32;
        else if (c >= 0x450 && c <= 0x45F) c -= 80;
    }
    return engine::Utf8::FromCodePoints(points);
}

// A path missing from the template gives the origin, so a notice still plays and its chain goes
// on.
engine::Vector3 WorldPlace(engine::Transform* root, const char* path) {
    engine::Transform* node = root->Find(path);
    return node ? node->position() : engine::Vector3{};
}

// Returns a reference, so the empty list has to be static to outlive the call. The other reference
// points into the player record and holds only until that list is replaced.
const std::vector<PokerIndex>& SavedList() {
    static const std::vector<PokerIndex> none;
    const GameData& data = GameData::Get();
    return data.poker_index_list ? *data.poker_index_list : none;
}

}  // namespace

// The order of the tests matters: a game saved in the middle of its deal is dealt again even when
// its table reads as sound. A sound table in Gaming is restored; one in Celebrate is restored with
// 1 action pending, but gives way to a new game with 0.
PlayScene::StartChoice PlayScene::ChooseStart(GameState state, bool savedTableSound, int pendingActions) {
    if (state == GameState::Send) return StartChoice::Reshuffle;
    if (!savedTableSound) return StartChoice::NewGame;
    const bool won = state == GameState::Celebrate || state == GameState::Celebrate_Finish;
    // A won table stays only for what is still queued to happen on it.
    if (!won || pendingActions > 0) return StartChoice::Restore;
    return StartChoice::NewGame;
}

PlayScene::PlayScene() = default;

PlayScene::~PlayScene() = default;

// A scene already being destroyed counts as none, whether it was held or found, so callers never
// get a table on its way out.
PlayScene* PlayScene::Get() {
    if (PlayScene* held = gameControl.get(); held && !held->IsDestroying()) return held;
    PlayScene* scene = engine::World::Current().FindObjectOfType<PlayScene>(true);
    if (!scene || scene->IsDestroying()) return nullptr;
    gameControl = scene;
    return scene;
}

// Wires the table up but deals nothing: the cards come from StartOrResume once the Opened event
// arrives. The helpers and the bar made here must exist by then, because the restore path already
// uses them.
void PlayScene::OnStart() {
    update_particle(false);
    AddListener(this, [this](const std::string& state, BaseScene*) {
        if (state == BaseScene::Opened) StartOrResume();
        // A closed table is destroyed next, hidden by its effect first.
        if (state == BaseScene::Closed) ParkCardViews();
    });
    table.moveBack_Region = GameConfig::Move_Region_Vertical_Beimian_Offset;
    table.pokerMoved.Add(this, [this](const PokerMove& move) { OnPokerMoved(move); });
    table.tipChanged.Add(this, [this] {
        if (TipInformation* tip = tipInformation.get()) tip->UpdateAllUI();
    });
    gameControl = this;
    IsVertical = true;

    // The auto-select button keeps a raw pointer to pokerAni, so pokerAni is made first. The
    // members are declared in the same order, so the button is also destroyed before it, and the
    // table behind the dataStore pointers outlives them all.
    pokerAni = std::make_unique<PokerAni>(this, &table.dataStore);
    autoSelectButton = std::make_unique<AutoSelectPokerButton>(this, pokerAni.get());
    magicStick = std::make_unique<MagicStick>(this, &table.dataStore);
    moveLogic = std::make_unique<PokerMoveLogic>(this);
    if (engine::Transform* bar = transform()->FindLogged(kBottomBar)) {
        bottomUI = bar->gameObject()->GetComponent<BottomUI>();
        if (!bottomUI) bottomUI = bar->gameObject()->AddComponent<BottomUI>();
    }
    if (BottomUI* bar = bottomUI.get()) bar->OnStart(this);

    SetDisplay();
    // The argument is the opposite of the stored setting: a left-handed player passes false.
    ChangeAreaPosition(!GameData::Get().IsLeftHand);
    if (BottomUI* bar = bottomUI.get()) bar->SetGameStyleLabel();
    if (TipInformation* tip = tipInformation.get()) tip->UpdateAllUI();
    if (engine::Transform* mask = transform()->Find(kHintMask)) mask->gameObject()->SetActive(false);

    SetBackGround();
    SetWaterMark();
    SetSpritePoker();
    DelayDo(engine::WaitForSeconds(kNoticesDelay), [this] { StartNotices(); });
    StartWheelVideoLoop();
    // Replaces the back key's action for this scene; the press counts only while Available()
    // holds.
    OnEscClick = [this] {
        if (Available()) EscClick();
    };
    update_btn_daily_bonus();
}

// The flag lets the start run once, however often the scene reports itself opened. Both ways end
// in the same place: cards on the table first, then their listeners, then the pending action.
void PlayScene::StartOrResume() {
    if (started_) return;
    started_ = true;
    const GameData& data = GameData::Get();
    const StartChoice choice = ChooseStart(data.gameState, SavedTable::Problem(SavedList()).empty(),
                                           Spider::Helpers::ActionManager::ActionCount());
    bool dealt = false;
    if (choice == StartChoice::Restore) {
        // When the restore fails, dealt stays false and the block below deals a new game, so a bad
        // save costs the old table but not the start.
        if (auto restored = ReadData()) {
            // Which cards may be picked up is settled before the auto-select button is checked,
            // and the win is judged last, on the finished table.
            Set_Move_Area_PokerIsCanSelect();
            check_autoSelectButton();
            // A table saved as its last run flew is won, and goes on from there.
            JudgeGameWin();
            dealt = true;
        } else {
            engine::Log::Warning(restored.error().message + "; a new game is dealt");
        }
    }
    if (!dealt) {
        // A win the program left during its celebration counts before the new deal.
        if (choice == StartChoice::NewGame) CreditUnclosedWin();
        // The cards must exist before either kind of deal. A failure is only logged, and the rest
        // of the start still runs on the empty table; Poker_Save then refuses to store it.
        if (auto made = Create_Poker(); !made) {
            engine::Log::Error("the table has no cards: " + made.error().message);
        } else if (choice == StartChoice::Reshuffle) {
            NewGame(NewGameType::RePlay, false);
        } else {
            CreateGame();
        }
    }
    Spider::ThemeData::Instance().AddLogCount();
    // Comes after both the restore and the deal, since the listeners need the cards to be there.
    Add_Poker_Listener();
    DelayDo(engine::WaitForSeconds(kPendingActionDelay), [] {
        if (Spider::Helpers::ActionManager::TaskAction()) Spider::Helpers::ActionManager::Instance()->Invoke();
    });
}

// Builds a chain in which each step passes its done callback to whatever it starts, so the next
// step waits for that to end. The steps hold the scene by handle: if it is gone they return
// without calling done, and the chain stops there.
void PlayScene::StartNotices() {
    GameConfig::SetGameState(GameData::Get().gameState);
    const engine::Handle<PlayScene> self(this);
    MyRunningHelper chain;
    if (GameData::Get().IsFirstOpen)
        chain.AppendRunning([](std::function<void()> done) { TutorialHelper::ViewTutorialSceneDelay(std::move(done)); });
    chain.AppendRunning([self](std::function<void()> done) {
        PlayScene* scene = self.get();
        if (!scene) return;
        const GameData& data = GameData::Get();
        std::string message = Text("play_mode_normal");
        std::string icon = "icon_deal.png";
        if (data.IsChanllenge) {
            const engine::Culture& culture = engine::Culture::Current();
            // The date is read and written in the player's culture. In English, 9 May 2023 shows
            // as "MAY 09, 2023"; a date that cannot be read leaves only the mode's name.
            const auto day = engine::ParseDateTime(data.daily_challenge_date, culture);
            message = Text("play_mode_daily_challenge") + " " +
                      UpperCase(day ? engine::FormatDateTime(*day, "MMM dd, yyyy", culture) : std::string());
            icon = "icon_daily.png";
        }
        engine::Transform* root = scene->transform();
        MyEffectHelper::CreateMessage(scene, WorldPlace(root, kMessagePointer), message, icon,
                                      WorldPlace(root, kPauseIcon), std::move(done));
    });
    chain.AppendRunning([self](std::function<void()> done) {
        PlayScene* scene = self.get();
        if (!scene) return;
        GameData& data = GameData::Get();
        engine::Transform* missions = scene->transform()->Find(kMissionIcon);
        // Shown from the second game on, and once per setting of the flag. The flag is set before
        // the effect starts, so leaving halfway does not bring it back. Without the icon the flag
        // stays unset and the effect can still come at a later start.
        if (data.play_number >= 2 && !data.daily_mission_view && missions) {
            data.daily_mission_view = true;
            MyEffectHelper::DestoryDailyMission(missions);
            MyEffectHelper::CreateDailyMission(scene, WorldPlace(scene->transform(), kMessagePointer), missions,
                                               std::move(done));
            return;
        }
        // A step with nothing to show must still call done, or the version check behind it would
        // not run.
        scene->DelayDo(engine::WaitForSeconds(kChainStepDelay), std::move(done));
    });
    // The last step ignores its callback, as nothing follows it.
    chain.AppendRunning([self](std::function<void()>) {
        if (PlayScene* scene = self.get())
            scene->DelayDo(engine::WaitForSeconds(kChainStepDelay),
                           [] { ApplicationVersionHelper::OpenApplicationVersion(true); });
    });
    chain.StartRunning();
}

void PlayScene::Update() {
    // The base class does its own per-frame work first. AdTime then grows in every state, while
    // the game clock below needs both its switch and the Gaming state, so deals and celebrations
    // cost the player no time.
    BaseScene::Update();
    const float dt = engine::Time::deltaTime();
    GameData& data = GameData::Get();
    data.AdTime += dt;
    // A touch (the held mouse button) holds the idle hint back.
    if (engine::Input::Of(world()).GetMouseButton(0)) HintTime = 0;
    else AutoHintStep(dt);
    if (timing_running && data.gameState == GameState::Gaming) {
        data.gameTime += dt;
        if (TipInformation* tip = tipInformation.get()) tip->UpdateGameTimeUI();
    }
}

// The timer is reset, not paused, while hints are off, another scene lies on top or a hint is
// showing. Once that ends, a full interval has to pass again.
void PlayScene::AutoHintStep(float deltaTime) {
    GameData& data = GameData::Get();
    const engine::Transform* mask = transform()->Find(kHintMask);
    const bool hintShown = mask && mask->gameObject()->activeInHierarchy();
    if (!data.IsAutoHint || MySceneManager::GetDefault()->SceneCount() >= 2 || hintShown) {
        HintTime = 0;
        return;
    }
    HintTime += deltaTime;
    if (HintTime < static_cast<float>(std::clamp(data.hintIntervalTime, kMinHintInterval, kMaxHintInterval))) return;
    if (BottomUI* bar = bottomUI.get()) bar->InitFunc();
    // Each hint lengthens the wait before later ones. From 5 the added seconds are 0, 2, 4 and 6,
    // giving waits of 5, 5, 7, 11 and then 15: the stored value reaches 17, the clamp holds it at
    // 15, and from there neither number grows.
    if (data.hintIntervalTime <= kMaxHintInterval - 1) {
        data.hintIntervalTime += 2 * hintTime;
        hintTime += 1;
    }
    HintTime = 0;
}

// A node the template lacks counts as not shown, so a missing mask cannot block the quit question.
// A node under an inactive parent counts as hidden too.
bool PlayScene::Shown(const engine::Handle<engine::Transform>& node) const {
    const engine::Transform* t = node.get();
    return t && t->gameObject()->activeInHierarchy();
}

void PlayScene::show_auto_shoupai_mask(bool is_show) {
    if (engine::Transform* mask = auto_shoupai_mask.get()) mask->gameObject()->SetActive(is_show);
}

void PlayScene::close_mask() {
    if (engine::Transform* mask = img_mask.get()) mask->gameObject()->SetActive(false);
}

// Does nothing until OnStart has made the button.
void PlayScene::check_autoSelectButton() {
    if (autoSelectButton) autoSelectButton->ShowAutoButton();
}

// Refuses while the wand, a deal or auto-complete has its mask up, so the question cannot open
// over a table that is moving by itself.
void PlayScene::EscClick() {
    const GameState state = GameData::Get().gameState;
    if ((state != GameState::Ready && state != GameState::Gaming) || Shown(img_mask) || Shown(auto_shoupai_mask))
        return;
    MySceneManager* stack = MySceneManager::GetDefault();
    auto* question = stack->Popup<MessageScene>(kCancelTemplateName, SceneEffects::DownFadeInEffect, {}, {},
                                                MySceneManager::kGrayColor);
    if (!question) return;
    const engine::Handle<PlayScene> self(this);
    question->StartMessage(Text("quit_game_title"), Text("quit_game_message"), Text("btn_sure"), [self](bool sure) {
        // Either answer closes the question. Quitting then waits 0.5 s on the table scene, which
        // leaves time for the closing effect; if that scene is gone, nothing quits.
        MySceneManager::GetDefault()->Close(SceneEffects::DownFadeOutEffect, {}, {}, MySceneManager::kGrayColor);
        PlayScene* scene = self.get();
        if (sure && scene)
            scene->DelayDo(engine::WaitForSeconds(kQuitDelay), [] { Tarnwick::Platform::PlatformHelper::ApplicationQuit(); });
    });
}

void PlayScene::Poker_Save() {
    // A table that never got its cards would overwrite the saved one with nothing.
    if (table.poker_list.size() == PokerTable::kCards) {
        // The order matters: the lists are written first, then corrected for a running wand or
        // auto-complete, and the flush below stores the result. The two records are flushed even
        // when the table part is skipped.
        table.Poker_And_Stack_List_Save();
        SettleSavedTable();
    }
    GameData::Get().FlushData();
    Spider::ThemeData::Instance().Save();
}

void PlayScene::SaveOnLeaving() {
    // A run still under the finger goes back to its column first, so the saved table is the one
    // after the last finished move.
    PointerEndDelegate();
    // Coins still flying are the player's before the record is written.
    LevelHelper::CreditPendingCoins();
    Poker_Save();
}

void PlayScene::OnApplicationPause(bool paused) {
    // Only going into the pause saves; coming back changes nothing here.
    if (paused) SaveOnLeaving();
}

void PlayScene::OnApplicationQuit() { SaveOnLeaving(); }

void PlayScene::OnDisable() {
    // A table only hidden (under a screen's effect) keeps its cards.
    if (IsDestroying()) ParkCardViews();
}

void PlayScene::ParkCardViews() {
    // The card views outlive the table: a new table takes them from the pool.
    auto pool = Tarnwick::Helpers::ObjectsHelper<engine::Transform>::Get();
    // Cards already being destroyed are skipped, because a pooled one would be dead when the next
    // table took it. The Closed event and OnDisable can both lead here for the same table.
    for (const auto& card : table.poker_list)
        if (Poker* c = card.get(); c && !c->IsDestroying()) pool->DestroyObject(c->transform());
}

void PlayScene::OnDestroy() {
    // Clears the shared handle only if it still names this scene, so a newer table that has
    // registered itself keeps its place.
    if (gameControl.get() == this) gameControl = nullptr;
    BaseScene::OnDestroy();
}
