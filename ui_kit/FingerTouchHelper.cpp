/*
 * Answers false for whatever finger id is asked.
 */
#include "ui_kit/FingerTouchHelper.h"

namespace Tarnwick::Helpers {

bool FingerTouchHelper::Contains(int) { return false; }

}  // namespace Tarnwick::Helpers
