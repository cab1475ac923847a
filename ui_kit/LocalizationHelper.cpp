#include "ui_kit/LocalizationHelper.h"

namespace Tarnwick::Localization {

// No table is kept yet, so there is nothing to forget.
void LocalizationHelper::Clear() {}

}  // namespace Tarnwick::Localization
