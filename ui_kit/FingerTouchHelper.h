#pragma once

namespace Tarnwick::Helpers {

// Touch queries. The desktop has a mouse and no touches.
class FingerTouchHelper {
public:
    // Whether one of the current touches has that finger id.
    static bool Contains(int fingerId);
};

}  // namespace Tarnwick::Helpers
