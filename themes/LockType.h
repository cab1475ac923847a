#pragma once

namespace Spider {

// What unlocks a style of the older theme model.
enum class LockType : int { WatchAD = 0, WinTime = 1, LogGame = 2, OnePoker = 3 };

}  // namespace Spider
