#pragma once
#include "table/SolitaireStart.h"

#include "engine/core/DateTime.h"
#include "engine/scene/routine/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The game's shared services for its screens: the start-up sequence and
// pack loading by name, advertisements behind their rules, opening the table
// with nothing over it, the rating popup, a random player name, and the
// asset pack update check.
class MySolitaireHelper {
public:
    using Action = std::function<void()>;

    static constexpr const char* kCommonBundle = "common.assetbundle";
    static constexpr const char* kCardViewTemplate = "Poker_Vertical.prefab";
    static constexpr int kCardViews = 104;

    // The start-up: the loading screen over everything, the remaining packs,
    // the services' preparations, the card views, the table; each step starts
    // when the one before has called back. `callAction` (may be absent) runs
    // once the loading screen has closed, 0.001 s after the table opened; the
    // pack update check follows 5 s after the table opened.
    static void AppStart(Action callAction);
    // The 104 card views "V_Poker_0".."V_Poker_103", made with a pause of
    // 0.03 s of game time after every tenth (from the first) and parked in
    // the card-view pool; then the personal pictures; then `callAction`.
    static engine::Routine Preload(Action callAction);
    // "common.assetbundle" when it is on the device; `callAction` follows,
    // at once when it is not.
    static void LoadDefaultBundles(Action callAction);
    static void LoadDefaultBundles(const std::string& asset_bundle, Action callAction);
    // Those of the packs that are on the device, in their order.
    static void LoadDefaultBundles(const std::vector<std::string>& asset_bundles, Action callAction);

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
