/*
 * Start creates one render texture and joins both ends to it, the camera that fills it and the raw
 * image that shows it; OnDestroy undoes the joins and then drops the texture.
 */
#include "ui_kit/UIRenderImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/RawImage.h"

namespace Tarnwick::UI::UIs {

void UIRenderImage::Start() {
    targetTexture = engine::RenderTexture::Create(kWidth, kHeight, kDepth, "UIRenderImage");
    if (engine::Camera* camera = _Camera.get()) camera->SetTargetTexture(targetTexture);
    rawImage = GetComponent<engine::RawImage>();
    if (engine::RawImage* image = rawImage.get()) {
        // The native size comes from the texture, so the texture is set first.
        image->SetTexture(targetTexture->texture());
        image->SetNativeSize();
    }
}

void UIRenderImage::OnDestroy() {
    if (!targetTexture) return;
    // Whoever still shows or fills the picture lets it go, so it goes now.
    if (engine::Camera* camera = _Camera.get(); camera && camera->targetTexture() == targetTexture)
        camera->SetTargetTexture(nullptr);
    // An image given another texture meanwhile keeps it.
    if (engine::RawImage* image = rawImage.get(); image && image->texture() == targetTexture->texture())
        image->SetTexture(nullptr);
    targetTexture.reset();
}

}  // namespace Tarnwick::UI::UIs
