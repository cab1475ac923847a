/*
 * Reads the current language's font name from the default string table and puts a font on a label
 * only after it has been registered with that label's world.
 */
#include "ui_kit/LanguageFonts.h"

#include "engine/assets/Font.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/canvas/Text.h"
#include "framework/LoaderAssetResolver.h"
#include "framework/LoaderHelper.h"
#include "ui_kit/LocalizationHelper.h"

#include <set>

namespace Tarnwick::Localization {

std::string LanguageFonts::Current() {
    return LocalizationHelper::Get(LocalizationHelper::kDefaultPath)->GetString("normal_font", "");
}

bool LanguageFonts::Register(engine::World& world, const std::string& name) {
    if (name.empty()) return false;
    if (Helpers::LoaderAssetResolver::RegisterFont(world, name)) return true;
    // The set is shared by all worlds and lasts as long as the process, so a name that fails in
    // two worlds is logged the first time only.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(name).second) engine::Log::Warning("no font asset '" + name + "'; labels keep their font");
    return false;
}

void LanguageFonts::Apply(engine::Text& label, const std::string& name) {
    if (Register(label.world(), name)) label.SetFont(name);
}

}  // namespace Tarnwick::Localization
