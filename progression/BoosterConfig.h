#pragma once
#include "framework/RecordFields.h"

#include <string>

// A booster id ("booster_coins", "booster_magic") and a count.
#define BOOSTER_CONFIG_FIELDS(X)   \
    X(std::string, booster, {})    \
    X(int, number, 0)

struct BoosterConfig {
    SPIDER_RECORD(BOOSTER_CONFIG_FIELDS)
};
