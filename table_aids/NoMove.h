#pragma once
#include "framework/BaseScene.h"

#include <functional>

// The no-move offer "no_move.prefab": the wand (through the wand offer), a
// replay of the same deal (an interstitial may come first), or going on.
class NoMove : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "no_move.prefab";
    static constexpr const char* kLoadingTemplate = "loading";
    static constexpr const char* kContent = "main_canvas/root/Content";
    static constexpr const char* kMagicButton = "main_canvas/root/btn_root/magic_button";
    static constexpr const char* kReplayButton = "main_canvas/root/btn_root/replay_button";
    static constexpr const char* kCloseButton = "main_canvas/root/close_button";

    // Fills and binds the screen; magicNumber is the number of stored wands.
    NoMove* OnStartNoMove(int magicNumber);

    // An interstitial whose close runs callAction, when more than 5 s have
    // passed since the last ad closed and one is shown; else callAction at once.
    static void ShowInterstitialAd(std::function<void()> callAction);
    static bool ShowRealInterstitialAd(std::function<void()> callAction);

private:
    void Close();
    void OpenMagicOffer();
    void Replay();
    // The same deal again, counted as a game played when a move was made.
    static void NewGameStep();
};
