#pragma once
#include "framework/BaseScene.h"
#include "table/DealCue.h"
#include "table/GameState.h"
#include "table/NewGameType.h"
#include "table/PokerTable.h"
#include "table/PokerUndo.h"
#include "table/ShouPokerFlight.h"
#include "table_aids/CelebrateAnimationControl.h"
#include "table_aids/SolitaireResult.h"

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"
#include "engine/scene/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Text;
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
class PokerMoveLogic;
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

    // --- The interface hooks' own parts (skin path, hand mirror, the wheel
    // and reward-video buttons).
    static constexpr const char* kParticleRoot = "particle_root";
    static constexpr const char* kSendArea = "main_canvas/root/solitaire_board/safe_area/Card_Qu/Up_qu/Send_Qu";
    static constexpr const char* kGameStyle = "main_canvas/root/solitaire_board/GameStyle";
    static constexpr const char* kWheelButton = "main_canvas/root/solitaire_board/layout_buttons/wheel_button";
    static constexpr const char* kVideoButton = "main_canvas/root/solitaire_board/layout_buttons/watch_video_button";
    static constexpr const char* kWheelPulseId = "play_wheel_button";
    static constexpr int kVideoCooldownSeconds = 150;
    static constexpr int kVideoCoins = 100;
    // The skin template for a stored skin number: none for "0" and for a
    // text that is not a whole number of 0 or more.
    static std::optional<std::string> SkinTemplatePath(std::string_view select_play_skin);
    // One pass of the wheel and video buttons' once-a-second loop.
    void UpdateWheelVideoButtons();
    // Starts the loop (once): the first pass 1 s from now.
    void StartWheelVideoLoop();
    // The older board's move holder, made at the start.
    std::unique_ptr<PokerMoveLogic> moveLogic;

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
    // The foundation an undone run leaves, the stock pile an undone deal refills.
    int A_Last_Poker_Stack() const;
    int Send_Last_Kongwei() const;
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

    // ---- The wand and auto-complete's hooks of the table.
    // The wand's full-screen mask; close_mask hides it.
    void open_mask();
    // The wand picture's swing under the input mask (1.1 s), then call_action.
    void magic_anim_start(std::function<void()> call_action);
    // A save while the wand or auto-complete runs writes the table as it
    // will be once they have ended.
    void SettleSavedTable();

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

    // ---- The celebration family and the instant win for testing.
public:
    // The family's holder, made with the table; the table never plays it.
    Spider::Scripts::CelebrateAnimationControl celebrateAniControl;
    // Makes the game won at once, for testing: every card face up on a
    // foundation, Ace at the bottom; 0.2 s later the celebration of a test win.
    void SuccessForTest();
    // A look at one member of the family: the instant win without its
    // celebration, then the member over the won table. False when there is
    // no such member.
    bool PlayCelebrateForTest(int index, std::function<void()> callback);

private:
    engine::RoutineHandle successForTest_;

    // --- The wheel and reward-video buttons, bound on the loop's first pass.
    void BindWheelVideoButtons();
    void OnWheelClick();
    void OnVideoClick();
    void ShowVideoButton(bool cooling);
    bool wheelLoopStarted_ = false;
    bool wheelButtonsBound_ = false;
    engine::Handle<engine::Button> wheel_button;
    engine::Handle<engine::CanvasGroup> wheel_group;
    engine::Handle<engine::Button> watch_video_button;
    engine::Handle<engine::CanvasGroup> video_group;
    engine::Handle<engine::Text> remain_label;
    engine::Handle<engine::GameObject> reward_booster_coins;

    // Undo: the views' part of each kind, and the chained step's refusal.
    void RevokeShouPoker(const RecordStep& step);
    void RevokeMovePoker(const RecordStep& step);
    void RevokeSendPoker();
    void RunSendBack(const PokerUndo::SendBack& back);
    void AfterMoveOrDealUndo();
    void ChainedRevokeRefused();
    void FlipDown(Poker* card, std::function<void()> done);
};
