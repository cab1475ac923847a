#pragma once
#include "framework/BaseScene.h"

// The wand offer "magic_scene.prefab": exactly one way to use a wand shows,
// the first that applies: free (a stored wand), a video (the first two paid
// wands of a game, or too few coins), or coins. It is the only place a wand
// is bought.
class MagicScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "magic_scene.prefab";
    static constexpr const char* kCloseButton = "main_canvas/root/close_button";
    static constexpr const char* kFreeButton = "main_canvas/root/free_button";
    static constexpr const char* kCoinButton = "main_canvas/root/coin_button";
    static constexpr const char* kVideoButton = "main_canvas/root/video_button";
    static constexpr const char* kWatchLabel = "main_canvas/root/button_watch/label";
    static constexpr const char* kGerman = "German";
    static constexpr int kGermanWatchSize = 70;

    enum class Offer { Free, Video, Coin };
    // Which button shows, by the first rule that holds.
    static Offer OfferFor(int magicCount, int curr_round_magicCount, int coins, int magic_sell);

    MagicScene() = default;
    // Binds the buttons and shows the one the rules pick.
    void StartMessage();

    int magic_sell = 100;  // coins for one wand

protected:
    void Start() override;

private:
    void ShowOffer();
    void Close();
    void UseFree();
    void UseCoins();
    void UseVideo();
};
