/*
 * Looks up the text of key in the table that path selects.
 */
#include "ui_kit/UILocalization.h"

#include "ui_kit/LocalizationHelper.h"

namespace Tarnwick::Localization {

std::string UILocalization::TableText() const { return LocalizationHelper::Get(path)->GetString(key, ""); }

}  // namespace Tarnwick::Localization
