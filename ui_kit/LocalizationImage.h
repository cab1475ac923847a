#pragma once
#include "engine/scene/Object.h"
#include "ui_kit/UIImage.h"
#include "ui_kit/UILocalization.h"

namespace Tarnwick::Localization {

// Shows the sprite named by the table text of its key, through the UIImage
// on its object.
class LocalizationImage : public UILocalization {
public:
    engine::Handle<::Tarnwick::UI::UIs::UIImage> UIImage;

    void Refresh() override;
};

}  // namespace Tarnwick::Localization
