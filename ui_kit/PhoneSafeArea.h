#pragma once
#include "framework/RecordFields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Configs {

// One correction: on a device whose model text contains `deviceModel` and
// whose screen is exactly `width` pixels wide, the display is usable from the
// bottom up to `height` pixels.
#define SAFE_AREA_FIELDS(X)              \
    X(std::string, deviceModel, "")      \
    X(float, width, 0.0f)                \
    X(float, height, 0.0f)

struct SafeArea {
    SPIDER_RECORD(SAFE_AREA_FIELDS)
};

#define PHONE_SAFE_AREA_FIELDS(X) X(std::vector<SafeArea>, all_info, {})

// The per-model safe-area corrections ("PhoneSafeArea.json"), in file order.
struct PhoneSafeArea {
    SPIDER_RECORD(PHONE_SAFE_AREA_FIELDS)

    // The table, read through the asset lookup on first use and kept. A
    // missing or unreadable table gives no corrections (logged) and is
    // looked for again next time.
    static std::shared_ptr<PhoneSafeArea> GetConfig();
    // The table a text holds; none when it is not one (why, in `problem`).
    static std::shared_ptr<PhoneSafeArea> FromText(std::string_view text, std::string* problem = nullptr);
    // Drops the kept table: the next GetConfig reads it again.
    static void Forget();

    static constexpr const char* kFileName = "PhoneSafeArea.json";

private:
    static inline std::shared_ptr<PhoneSafeArea> rewardConfig;
};

}  // namespace Tarnwick::Configs
