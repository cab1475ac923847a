#pragma once
#include "themes/LockType.h"

namespace Spider {

// The lock of one style: locked or not, by what, and how many adverts, wins,
// login days or collected cards open it.
struct LockTheme {
    bool IsLock = false;
    LockType lockType = LockType::WatchAD;
    int lockCount = 0;
};

}  // namespace Spider
