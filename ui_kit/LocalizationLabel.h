#pragma once
#include "engine/scene/Object.h"
#include "ui_kit/UILocalization.h"

namespace engine {
class Text;
}

namespace Tarnwick::Localization {

// Shows the table text of its key in a text element: `default_label`, or
// the first one on its object or below it.
class LocalizationLabel : public UILocalization {
public:
    engine::Handle<engine::Text> default_label;

    void Refresh() override;
};

}  // namespace Tarnwick::Localization
