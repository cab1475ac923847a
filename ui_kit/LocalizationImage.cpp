/*
 * Writes the key's table text into the UIImage as its path, then has it update from that path.
 */
#include "ui_kit/LocalizationImage.h"

#include "engine/scene/GameObject.h"

namespace Tarnwick::Localization {

void LocalizationImage::Refresh() {
    if (!UIImage) UIImage = GetComponent<::Tarnwick::UI::UIs::UIImage>();
    auto* image = UIImage.get();
    if (!image) return;
    image->ImagePath = TableText();
    image->UpdateImage();
}

}  // namespace Tarnwick::Localization
