#pragma once
#include "engine/scene/Object.h"
#include "ui_kit/UILocalization.h"
#include "ui_kit/UIRoundLabel.h"

#include <string>
#include <string_view>

namespace Tarnwick::Localization {

// Lays the table text of its key out on the arc of a UIRoundLabel
// (`default_label`, or the first one on its object or below it).
class LocalizationRoundLabel : public UILocalization {
public:
    engine::Handle<UI::UIs::UIRoundLabel> default_label;

    void Refresh() override;

    // The text as composite formatting without arguments gives it: a doubled
    // brace becomes one. Anything else with braces, which that formatting
    // cannot fill ("{0}", a lone brace), stays as written.
    static std::string WithoutArguments(std::string_view text);
};

}  // namespace Tarnwick::Localization
