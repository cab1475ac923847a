#pragma once
#include "engine/platform/phone/AdsSdk.h"

#include <memory>

namespace engine {

class AdPresenter;

// The desktop's advertising: local house ads on a manual clock (Update).
// Loads succeed 0.5 s after Load (with no fill, every load fails then). A
// shown interstitial or app-open ad covers the window; its close button
// appears after 3 s. A rewarded video counts down 5 s and reports the reward
// when the count runs out; its close button also appears after 3 s, and
// closing before the end gives no reward. Banners load and show nothing.
class HouseAdsSdk : public AdsSdk {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kCloseButtonSeconds = 3.0;
    static constexpr double kRewardSeconds = 5.0;

    enum class Fill { House, None };

    HouseAdsSdk(MainThreadQueue& queue, AdPresenter& presenter, Fill fill = Fill::House);
    HouseAdsSdk(ReportSink sink, AdPresenter& presenter, Fill fill = Fill::House);
    ~HouseAdsSdk() override;

    void Update(double deltaSeconds) override;
    // The close button of the panel; ignored before it shows.
    void PressClose();

protected:
    void OnLoad(Advertisement& ad) override;
    void OnShow(Advertisement& ad) override;
    void OnDestroy(Advertisement& ad) override;

private:
    struct Loading {
        std::weak_ptr<Advertisement> ad;
        double left;
    };
    void AdvanceLoads(double dt);
    void AdvanceShowing(double dt);
    void CloseShowing();

    AdPresenter& presenter_;
    Fill fill_;
    std::vector<Loading> loading_;
    std::weak_ptr<Advertisement> showing_;
    double shownFor_ = 0;
    bool closable_ = false;
    bool rewarded_ = false;
};

}  // namespace engine
