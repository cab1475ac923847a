#pragma once
#include "engine/platform/phone/AdsSdk.h"

#include <string>
#include <vector>

namespace engine {

// For tests of the game's advertising: nothing happens until the test says
// so. Load and Show are recorded; the test completes them.
class ScriptedAdsSdk : public AdsSdk {
public:
    using AdsSdk::AdsSdk;

    // Finishes a pending load of the ad.
    void CompleteLoad(Advertisement& ad, bool filled = true);
    // Finishes every pending load of a format.
    void CompleteLoads(AdFormat format, bool filled = true);
    void FailToPresent(Advertisement& ad, const std::string& message = "failed to present");
    void EarnReward(Advertisement& ad, AdReward reward = {"reward", 1});
    void Close(Advertisement& ad);

    // "load interstitial <unit>", "show rewarded <unit>", ...
    const std::vector<std::string>& Log() const { return log_; }

protected:
    void OnLoad(Advertisement& ad) override;
    void OnShow(Advertisement& ad) override;

private:
    std::vector<std::string> log_;
};

}  // namespace engine
