/*
 * Loads the sprite named by ImagePath and puts it on the image component.
 */
#include "ui_kit/UIImage.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Image.h"
#include "framework/LoaderHelper.h"

namespace Tarnwick::UI::UIs {

void UIImage::UpdateImage() {
    if (ImagePath.empty()) return;
    // An empty handle is looked up again on each call, so an image added after Awake is still
    // found by a later UpdateImage.
    if (!_Image) _Image = GetComponent<engine::Image>();
    engine::Image* image = _Image.get();
    if (!image) return;
    auto sprite = Helpers::LoaderHelper::GetAsset<engine::Sprite>(ImagePath);
    if (!sprite) {
        engine::Log::Warning("no sprite '" + ImagePath + "' for the image of " + name());
        return;
    }
    image->SetSprite(std::move(sprite));
}

}  // namespace Tarnwick::UI::UIs
