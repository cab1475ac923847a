#pragma once
#include <functional>
#include <string>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

const char* AdFormatName(AdFormat format);

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// What an impression earned. House ads earn nothing.
struct AdValue {
    std::string currencyCode = "USD";
    long long valueMicros = 0;
    int precision = 0;
};

// Every report of an advertisement. They reach the game on the main thread
// (through the main-thread queue), never inside the call that caused them.
struct AdEvents {
    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void()> OnAdPresented;  // full-screen content opened (a banner: opened)
    std::function<void(const AdError&)> OnAdFailedToPresent;
    std::function<void()> OnAdClosed;
    std::function<void(const AdReward&)> OnUserEarnedReward;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AdValue&)> OnAdPaid;
};

}  // namespace engine
