/*
 * Creates advertisements and carries their reports back to the game through a sink. A derived SDK
 * does the loading and showing and calls the Report methods, which post an action that finds the
 * ad again and calls its event handler if one is set. Callers own the ads; the SDK keeps only weak
 * references.
 */
#include "engine/platform/phone/AdsSdk.h"

#include "engine/core/MainThreadQueue.h"

#include <algorithm>

namespace engine {

// The queue is captured by reference, so it must outlive the sink.
AdsSdk::AdsSdk(MainThreadQueue& queue) : sink_([&queue](std::function<void()> action) { queue.Post(std::move(action)); }) {}

AdsSdk::AdsSdk(ReportSink sink) : sink_(std::move(sink)) {}

// Ads hold weak pointers to this token. Once it is gone, an ad that outlives the SDK no longer
// calls through its raw pointer.
AdsSdk::~AdsSdk() { alive_.reset(); }

void AdsSdk::Initialize(InitCallback done) {
    if (!done) return;
    Post([done] { done({{"house", "ready"}}); });
}

std::shared_ptr<Advertisement> AdsSdk::CreateAd(AdFormat format, std::string unitId) {
    // The constructor is private to this friend class, so std::make_shared could not reach it.
    std::shared_ptr<Advertisement> ad(new Advertisement(*this, alive_, format, std::move(unitId)));
    // Dropping dead entries at each creation keeps the list from growing with every ad ever made.
    ads_.erase(std::remove_if(ads_.begin(), ads_.end(), [](const auto& w) { return w.expired(); }), ads_.end());
    ads_.push_back(ad);
    return ad;
}

std::vector<std::shared_ptr<Advertisement>> AdsSdk::LiveAds() const {
    std::vector<std::shared_ptr<Advertisement>> out;
    for (const auto& w : ads_) {
        // The strong copies keep each ad alive while the caller walks the list, even if a step
        // releases the owner's last reference.
        if (auto ad = w.lock(); ad && ad->state() != Advertisement::State::Destroyed) out.push_back(ad);
    }
    return out;
}

void AdsSdk::Report(Advertisement& ad, std::function<void(Advertisement&)> deliver) {
    std::weak_ptr<Advertisement> weak = ad.weak_from_this();
    Post([weak, deliver = std::move(deliver)] {
        auto target = weak.lock();
        // The state is tested at delivery, not when posting, so an ad destroyed in between gets no
        // report. The locked pointer keeps the ad alive during its own handler.
        if (target && target->state() != Advertisement::State::Destroyed) deliver(*target);
    });
}

void AdsSdk::ReportLoaded(Advertisement& ad) {
    Report(ad, [](Advertisement& a) {
        if (a.events.OnAdLoaded) a.events.OnAdLoaded();
    });
}

void AdsSdk::ReportFailedToLoad(Advertisement& ad, AdError error) {
    Report(ad, [error](Advertisement& a) {
        if (a.events.OnAdFailedToLoad) a.events.OnAdFailedToLoad(error);
    });
}

void AdsSdk::ReportPresented(Advertisement& ad) {
    // One action makes the three calls, so no other posted report can come between them. The paid
    // value is a default AdValue, with zero micros.
    Report(ad, [](Advertisement& a) {
        if (a.events.OnAdPresented) a.events.OnAdPresented();
        if (a.events.OnAdImpressionRecorded) a.events.OnAdImpressionRecorded();
        if (a.events.OnAdPaid) a.events.OnAdPaid(AdValue{});
    });
}

void AdsSdk::ReportFailedToPresent(Advertisement& ad, AdError error) {
    Report(ad, [error](Advertisement& a) {
        if (a.events.OnAdFailedToPresent) a.events.OnAdFailedToPresent(error);
    });
}

void AdsSdk::ReportClosed(Advertisement& ad) {
    Report(ad, [](Advertisement& a) {
        if (a.events.OnAdClosed) a.events.OnAdClosed();
    });
}

void AdsSdk::ReportEarned(Advertisement& ad, AdReward reward) {
    Report(ad, [reward](Advertisement& a) {
        if (a.events.OnUserEarnedReward) a.events.OnUserEarnedReward(reward);
    });
}

}  // namespace engine
