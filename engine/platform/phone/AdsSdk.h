#pragma once
#include "engine/platform/phone/Advertisement.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MainThreadQueue;

// The advertising SDK as the game uses it. Reports go out through a sink,
// by default the program's main-thread queue, as a real SDK's callbacks come
// from its own threads. Timed stand-ins advance in Update.
class AdsSdk {
public:
    using ReportSink = std::function<void(std::function<void()>)>;
    using InitCallback = std::function<void(const std::map<std::string, std::string>& adapterStates)>;

    // Posts every report to `queue`.
    explicit AdsSdk(MainThreadQueue& queue);
    explicit AdsSdk(ReportSink sink);
    virtual ~AdsSdk();
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    virtual void Initialize(InitCallback done);
    std::shared_ptr<Advertisement> CreateAd(AdFormat format, std::string unitId);
    void SetApplicationMuted(bool muted) { muted_ = muted; }
    bool applicationMuted() const { return muted_; }
    // A banner's height in pixels; the desktop shows none.
    virtual float BannerHeightPixels() const { return 0; }
    virtual void Update(double deltaSeconds) {}

protected:
    friend class Advertisement;
    virtual void OnLoad(Advertisement& ad) = 0;
    virtual void OnShow(Advertisement& ad) = 0;
    virtual void OnDestroy(Advertisement& ad) {}

    static void SetState(Advertisement& ad, Advertisement::State state) { ad.state_ = state; }
    // Delivers a report through the sink, unless the ad is gone or destroyed by then.
    void Report(Advertisement& ad, std::function<void(Advertisement&)> deliver);
    void ReportLoaded(Advertisement& ad);
    void ReportFailedToLoad(Advertisement& ad, AdError error);
    void ReportPresented(Advertisement& ad);  // presented, impression, paid
    void ReportFailedToPresent(Advertisement& ad, AdError error);
    void ReportClosed(Advertisement& ad);
    void ReportEarned(Advertisement& ad, AdReward reward);
    std::vector<std::shared_ptr<Advertisement>> LiveAds() const;
    void Post(std::function<void()> action) { sink_(std::move(action)); }

private:
    ReportSink sink_;
    bool muted_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::weak_ptr<Advertisement>> ads_;
};

}  // namespace engine
