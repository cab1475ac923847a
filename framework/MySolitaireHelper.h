#pragma once
#include "table/SolitaireStart.h"

#include "engine/core/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The game's shared services for its screens: advertisements behind their
// rules, opening the table with nothing over it, the rating popup, a random
// player name, and the asset pack update check.
class MySolitaireHelper {
public:
    using Action = std::function<void()>;

    // An interstitial once at least two games have been won; `callAction`
    // runs when it has gone, or at once when none is shown.
    static void ShowInterstitialAd(Action callAction);
    static bool ShowRealInterstitialAd(Action callAction);
    static bool IsVideoAdReady();
    // True: a video is on screen and `callAction` hears once whether it was
    // earned. False: none was ready; the player is told so, and `callAction`
    // has heard false, once.
    static bool ShowRewardVideo(std::function<void(bool)> callAction);

    static void PlayNormalSoltaireLevel() {}
    // The table scene, opened when there is none, and every other scene of
    // the default stack closed without effects. The deal record is not used.
    static void PlayNormalSoltaireLevel(const SolitaireStart& solitaire_start);
    static void PlayDailyLevel(const SolitaireStart& solitaire_start);
    static void PlayDailyLevel(const engine::DateTime& month_start);
    static void PlaySoltaireLevel(const SolitaireStart& solitaire_start);

    // The rating popup, once per stored "rate_application_version". Nothing
    // calls it: the rating prompt needs that setting empty.
    static bool RateApplication();
    // One name of "assets/builds/local/nicknames.txt" at random, trimmed;
    // "cc" without the list.
    static std::string RandomPlayerName();

    // Compares the packs on the device with the content server's manifest and
    // fetches, in the background, each pack that is missing or changed; its
    // hash text is written beside it once the pack is in the data folder.
    // Without a content server nothing is asked.
    static void DownloadAssetbundles();
    // Whether the pack `fileName` is in the data folder's pack root or among
    // the shipped files.
    static bool IsAtLocal(const std::string& fileName);

    // Read on first use of RandomPlayerName.
    static inline std::optional<std::vector<std::string>> player_names;
};
