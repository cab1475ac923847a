#pragma once
#include "framework/BaseScene.h"

#include "engine/core/DateTime.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

namespace engine {
class RectTransform;
}
namespace Tarnwick::Helpers {
class SafeAreaUI;
}
class GameData;

// The new-game panel "play_start_scene" that the bar's pause button opens
// over the table: close, replay, new game and the challenge calendar. It
// slides up from below and back down with its own effects. Replay and new
// game may be preceded by an interstitial under the gate's time rules.
class PlayStartScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "play_start_scene";
    // The short loading popup shown before an interstitial.
    static constexpr const char* kLoadingTemplate = "loading";
    static constexpr const char* kBackground = "main_canvas/root/background";
    static constexpr const char* kReplayButton = "main_canvas/root/background/button_layouts_1/replay_button";
    static constexpr const char* kNewGameButton = "main_canvas/root/background/button_layouts_1/new_game_button";
    static constexpr const char* kChallengesButton = "main_canvas/root/background/button_layouts_1/challenges_button";
    static constexpr const char* kCloseButton = "main_canvas/root/background/button_layouts_2/close_button";
    // Where the panel waits out of sight, and how long the loading popup stays.
    static constexpr float kHiddenY = -700;
    static constexpr float kLoadingSeconds = 0.2f;

    // The panel's safe area, under which the top menu strip is made.
    engine::Handle<Tarnwick::Helpers::SafeAreaUI> safe_area;

    // Binds the panel; the opener calls it right after opening.
    void StartPlay();
    bool CustomizeOpenEffect(std::function<void()> callAction, float duration) override;
    bool CustomizeCloseEffect(std::function<void()> callAction, float duration) override;
    // An interstitial; without one shown, callAction (when given) runs at once.
    static void ShowInterstitialAd(std::function<void()> callAction);

    // Whether an interstitial comes before the next deal: 5 s since the last
    // advertisement closed, a game won, a video ready, and a minute since
    // the last level-complete advertisement.
    static bool InterstitialGate(const engine::DateTime& now, const engine::DateTime& close_ad_time, int wins,
                                 bool videoReady, const engine::DateTime& level_complete_ad_time);
    // The day's key in the challenge lists: "{y}-{m}-{d}", no leading zeros.
    static std::string DayKey(const engine::DateTime& day);
    // Today's challenge is neither played nor being played.
    static bool ChallengeNews(const GameData& data, const engine::DateTime& today);

    // The two actions, after the gate (the game left is counted when it had moves).
    static void ReplayAction();
    static void NewGameAction();

private:
    void Close();
    void OnReplay();
    void OnNewGame();
    void OnChallenges();
    // The common start of replay and new game: the panel goes at once, then
    // the gate, then the action.
    void StartAction(std::function<void()> action);
    engine::RectTransform* Background();
};
