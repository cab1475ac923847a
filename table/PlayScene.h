#pragma once
#include "framework/BaseScene.h"
#include "table/DealCue.h"
#include "table/GameState.h"
#include "table/NewGameType.h"
#include "table/PokerTable.h"
#include "table/ShouPokerFlight.h"
#include "table_aids/SolitaireResult.h"

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"
#include "engine/scene/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Transform;
class PointerEventData;
}  // namespace engine
namespace Tarnwick::Helpers {
class SafeAreaUI;
}
class AutoSelectPokerButton;
class BottomUI;
class MagicStick;
class PokerAni;
class TipInformation;

// The play table: the scene opened from "play_scene.prefab" on the default
// stack for the whole run, holding the one PokerTable. When it has opened it
// deals anew or restores the saved table; it keeps the table's state, the
// clock and the idle hint, saves the table on pause and quit, and asks
// before the back key quits.
class PlayScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "play_scene.prefab";
    static constexpr const char* kCancelTemplateName = "message_cancel_scene.prefab";
    static constexpr const char* kBoard = "main_canvas/root/solitaire_board";
    static constexpr const char* kBottomBar = "main_canvas/root/solitaire_board/layout_buttons";
    static constexpr const char* kHintMask = "main_canvas/root/solitaire_board/InitMask";
    static constexpr const char* kMessagePointer = "main_canvas/root/solitaire_board/layout_buttons/message_pointer";
    static constexpr const char* kPauseIcon = "main_canvas/root/solitaire_board/layout_buttons/btn_pause/icon";
    static constexpr const char* kMissionIcon =
        "main_canvas/root/solitaire_board/layout_buttons/btn_daily_mission/icon";
    // The idle hint's interval is clamp(hintIntervalTime, 5, 15) seconds.
    static constexpr int kMinHintInterval = 5;
    static constexpr int kMaxHintInterval = 15;

    // What the table does once its scene has opened, by the saved game.
    enum class StartChoice {
        Reshuffle,  // the saved game was still being dealt: a new order, dealt again
        NewGame,    // no sound saved table, or a won one: a game of the next type
        Restore,    // the saved table as it was
    };
    static StartChoice ChooseStart(GameState state, bool savedTableSound, int pendingActions);

    PlayScene();
    ~PlayScene() override;

    // The one table scene; set when the table starts.
    static inline engine::Handle<PlayScene> gameControl;
    // The table scene, found and kept when unset; none when there is none.
    static PlayScene* Get();

    // From the template.
    engine::Handle<Tarnwick::Helpers::SafeAreaUI> safe_area;
    engine::Handle<TipInformation> tipInformation;
    engine::Handle<engine::Transform> img_mask;           // the magic wand's full-screen mask
    engine::Handle<engine::Transform> shoupai_mask;       // input mask while a run flies to a foundation
    engine::Handle<engine::Transform> auto_shoupai_mask;  // input mask while dealing, the wand and auto-complete
    engine::Handle<engine::Transform> magic_anim;
    engine::Handle<engine::Button> skip_animation_background;
    // Cards and piles; the template gives it the pile bases and the card layer.
    PokerTable table;

    bool IsVertical = true;
    float HintTime = 0;  // seconds without a touch toward the idle hint
    int hintTime = 0;    // idle hints shown since the table started
    engine::Handle<BottomUI> bottomUI;
    std::unique_ptr<PokerAni> pokerAni;
    std::unique_ptr<AutoSelectPokerButton> autoSelectButton;
    std::unique_ptr<MagicStick> magicStick;
    int move_Count = 0;   // card animations running; card input only at 0
    int curr_status = 0;  // 0 idle, 1 a stock deal, 2 an undo
    bool solitaire_completed = false;
    bool timing_running = true;
    bool isSend = false;
    bool isDragingPoker = false;
    bool isShou_Poker = false;
    bool IsChanllengeGame = false;
    // The drag under way.
    engine::Handle<Poker> drag_object;
    engine::Vector3 drag_init_position{};
    engine::Handle<engine::Transform> drag_Poker_InitTransform;
    engine::Handle<Card> poker_old_dragParent;
    engine::Vector3 offsetPos{};
    float displayDistance = 0;
    // Counts the games dealt, so the celebration's own press skips only the
    // game it was armed for.
    int gameNumber = 0;

    // The table's start-up, right after the start-up sequence opened it.
    void OnStart();
    // The table into the player record, the record and the older theme
    // record into stored settings. A table that never dealt keeps the saved one.
    void Poker_Save();

    // Deck building and the deal.
    engine::Result<> Create_Poker();
    void ShufflePoker();
    void CreateGame();
    // A new game: the table's part, then the deal from 0.2 s on, under the
    // deal mask (a new player's stored first deal shows none).
    void NewGame(NewGameType type, bool Pass);
    // The three stages of the deal, each from now; stage two also ends every stock deal.
    void DealEffectOneStage();
    void DealEffectTwoStage();
    void DealEffectThreeStage();
    void SetSendAreaPosition();
    // The saved table, placed, its cards and layout settled; input waits 0.6 s.
    engine::Result<> ReadData();

    void show_auto_shoupai_mask(bool is_show);
    void show_shoupai_mask(bool is_show);
    void close_mask();
    void check_autoSelectButton();
    // The quit question, asked only in Ready or Gaming without a mask.
    void EscClick();

    // The table's interface hooks: skin, background, pictures, display
    // options, the hand layout, the daily-bonus button, interstitials.
    void update_particle(bool is_stop);
    void SetBackGround();
    void SetWaterMark();
    void Set_Poker_Img();
    void SetSpritePoker();
    void SetDisplay();
    void ChangeAreaPosition(bool IsChange);
    void update_btn_daily_bonus();
    void ShowInterstitialAd(std::function<void()> callback);

    // Card input: the gate every table action shares, taps and drags.
    void Add_Poker_Listener();
    // No animation, collection or stock deal running, and the game in play.
    bool CanClickPoker() const;
    // A face-up, selectable, still column card, and the gate open.
    bool JudgeIsCanTrag(const Poker* poker) const;
    // Animation (one more running) or Gaming (one fewer); callers pair them.
    void SetAniOrGameing(bool Ani);
    // The handlers of one card's pointer events.
    void Btn_Poker_Click(Poker* poker, engine::PointerEventData& eventData);
    void OnPointerBeginDragDelegate(Poker* poker, engine::PointerEventData& eventData);
    void OnPointerDragDelegate(Poker* poker, engine::PointerEventData& eventData);
    void OnPointerEndDelegate(Poker* poker, engine::PointerEventData& eventData);
    // The columns a dragged card overlaps, nearest first.
    std::vector<int> GetPokerDragEndPoker(const Poker* poker) const;
    // Puts a dragged run back (pause and quit).
    void PointerEndDelegate();
    void SetPokerIsCanSelect(int pile);
    void Set_Move_Area_PokerIsCanSelect();
    // Collects the first completed run; true when one was found. afterEffect
    // runs when it has landed, action when none was found or the game goes on.
    bool Auto_Find_Shou_Poker(std::function<void()> afterEffect = {}, std::function<void()> action = {});
    // Flies the King's run to target.foundation (callers that linked a
    // foundation beforehand pass it), then the landing.
    void Auto_Shou_Poker_Effect(Poker* poker, const ShouPokerFlight::Target& target, std::function<void()> afterEffect,
                                std::function<void()> action, bool JudgeWin);
    // Takes back the last recorded action; is_again for the chained step
    // after a collection's undo.
    void Revoke(bool is_again);
    // The columns' play height, measured once.
    float DisplayDistance();
    void AutoShenSuoPoker(int current_index, bool IsShenSuo);
    // Starts the celebration when every foundation is full; true then.
    bool JudgeGameWin();

    // The win: the celebration, its skip button, the bar's two slides.
    engine::Routine LevelCompletedAnimationRunning(bool level_debug);
    engine::Routine SkipAniamtion(bool level_debug);
    void show_bottom_ui();
    void hide_bottom_ui();
    void SetPokerForCelebrate();
    // The closing of a won game, once per game: the result, its credits, and
    // the post-win queue that ends with the level-completed popup and the
    // next deal.
    void SolitaireCompleted(bool level_debug);

    // The win's closing (its credits, queue steps and the popup's answer).
    struct WinCredit {
        SolitaireResult result;
        // False only when this win is the first recorded one of the challenge's day.
        bool replay_daily_challenge = true;
        engine::DateTime challenge_day;
    };
    // The result of the game in the player record, and its credits: the
    // challenge's day key, missions, the wheel counter, the statistics;
    // the move count is cleared so no later path counts the game again.
    static WinCredit CreditWin(bool level_debug);
    // A challenge's day key: year, month and day without leading zeros ("2023-5-9").
    static std::string DayKey(const engine::DateTime& day);
    // A won game whose closing never ran (the program ended during the
    // celebration) is credited once; true when it was.
    static bool CreditUnclosedWin();
    // The queue's last steps: the popup, then the next game.
    bool LevelCompletedStep();
    void LevelCompletedAnswer(int multiple);
    bool NextGameStep();
    // The next-game step's interstitial rule: a rewarded video loaded, at
    // least one win, a minute since the last win interstitial, 5 s since the
    // last close.
    static bool NextGameInterstitialDue(bool videoReady, int wins, double secondsSinceLevelAd,
                                        double secondsSinceClose);

    // Per frame: the idle hint (stopped by a touch), the clock while in play.
    void Update() override;
    void AutoHintStep(float deltaTime);
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // A table going away (closed, or destroyed) parks its card views in the
    // view pool for the next one.
    void OnDisable() override;

protected:
    void OnDestroy() override;

private:
    void StartOrResume();
    void StartNotices();
    void RunCues(const std::vector<DealCue>& cues);
    void ApplyCue(const DealCue& cue);
    void SceneCuePart(const DealCue& cue);
    engine::Vector3 PlaceInCardLayer(int pile, int depth) const;
    void LayOutColumns();
    void OnPokerMoved(const PokerMove& move);
    void LandMove(const PokerMove& move);
    void ShakePoker(Poker* poker);
    void ShowNoDealNotice();
    void SendPokers(Poker* tapped);
    void RunSendCues(const SendPokerDeal& deal);
    void RunShouFlight(const ShouPokerFlight& flight, std::function<void()> afterEffect, std::function<void()> action,
                       bool JudgeWin);
    void ShouPokerLanding(const std::function<void()>& action, bool JudgeWin);
    void EnterCelebration();
    void PutDragBack(bool tween);
    void EndDeals();
    void SaveOnLeaving();
    void ParkCardViews();
    bool Shown(const engine::Handle<engine::Transform>& node) const;

    bool started_ = false;
    bool listening_ = false;
    // The theme's win animation while it runs; a new deal stops it.
    engine::RoutineHandle winAnimation_;
    // The win's closing: the skip-arming routine (stopped by the popup's
    // step), the closing's credit, the popup while open, and whether its
    // answer came (it counts once).
    engine::RoutineHandle skipArming_;
    std::optional<WinCredit> closing_;
    engine::Handle<Tarnwick::ScenesManager::BaseScene> levelCompleted_;
    bool answered_ = false;
    void StopWinAnimation();
    // The no-deal notice while it shows: its blinking copies of empty bases.
    bool noticeShown_ = false;
    std::vector<engine::Handle<engine::GameObject>> noticeCopies_;
    void CloseNoDealNotice();
    // Deal stages running that hold an animation count.
    int dealHolds_ = 0;
};
