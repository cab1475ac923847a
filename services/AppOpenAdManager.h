#pragma once
#include <memory>

namespace engine {
class Advertisement;
}

// Full-screen app-open advertisements: at most one loaded, the next one
// loaded as soon as the shown one has gone. The resume rule of the
// application decides when to ask for one.
class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();

    void LoadAd(bool is_first);
    // Shows the loaded one when allowed and none is on screen; otherwise nothing.
    void ShowAdIfAvailable();
    bool IsAdAvailable() const;
    bool IsShowAdIfAvailable() const { return IsAdAvailable() && !isShowingAd; }
    void Destory();

    bool isShowingAd = false;
    bool open_ad_available = true;

private:
    std::shared_ptr<engine::Advertisement> ad;
};
