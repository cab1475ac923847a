#pragma once

// The rating prompt after wins: offered at 4, 10 and 20 won games, at most
// three times, and never again once the player has rated.
class MyRateHelper {
public:
    static constexpr const char* kRatedVersionKey = "rate_application_version";
    static constexpr const char* kOfferCountKey = "rate_application_number";

    // True when the prompt's step was queued on the post-game queue.
    static bool RateApplication();
};
