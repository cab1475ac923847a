#pragma once
#include "framework/BaseScene.h"
#include "table_aids/SolitaireResult.h"

#include <functional>
#include <string>

// The level-completed popup "level_completed_scene": the title with its
// crown, stars and ribbon, the game's time, score and moves, and the
// buttons that collect the coins, once (the plain button) or five times
// (after a rewarded video, or the first popup's free button). It reports the
// multiple to its caller, which closes it; it never closes itself.
class LevelCompletedScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "level_completed_scene";
    static constexpr const char* kQuitButton = "main_canvas/root/button_layouts/quit_game_button";
    static constexpr const char* kVideoButton = "main_canvas/root/button_layouts/watch_video_button";
    static constexpr const char* kFreeButton = "main_canvas/root/button_layouts/fake_video_button";
    static constexpr const char* kTimeRow = "main_canvas/root/default_layouts/play_time";
    static constexpr const char* kScoreRow = "main_canvas/root/default_layouts/play_score";
    static constexpr const char* kMovesRow = "main_canvas/root/default_layouts/play_moves";
    static constexpr int kVideoMultiple = 5;
    // The first popup holds the queue and input this long.
    static constexpr float kFirstPopupLock = 1.5f;

    using Answer = std::function<void(int multiple)>;

    // Fills the rows from the result and binds the buttons; callAction
    // hears the multiple, at most once.
    void StartLevelCompleted(const SolitaireResult& solitaire_result, Answer callAction);
    // The opening routine; always true.
    bool CustomizeOpenEffect(std::function<void()> callAction, float duration) override;
    // An interstitial, unless one closed 5 s ago or less; callAction runs
    // when it has gone, or at once when none is shown.
    void ShowInterstitialAd(std::function<void()> callAction);
    bool ShowRealInterstitialAd(std::function<void()> callAction);

    // The opening's interstitial rule: at least 2 wins, the player did not
    // just rate, more than 5 s since the last close, 1 minute since the last
    // win interstitial.
    static bool InterstitialDue(int wins, bool is_rate, double secondsSinceClose, double secondsSinceLevelAd);
    // "mm:ss", the minutes not wrapped at 60.
    static std::string TimeText(int play_second);

private:
    void Reply(int multiple);
    void WatchVideo();
    engine::Routine Opening(std::function<void()> callAction, float duration);

    Answer answer_;
    bool replied_ = false;
    bool videoShowing_ = false;
};
