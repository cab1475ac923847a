/*
 * Keeps a render texture of the screen's size between the camera on this object and the RawImage
 * that shows it. Awake makes the first one, LateUpdate replaces it once the sizes differ, and
 * OnDestroy detaches it from camera and image before letting go of it.
 */
#include "ui_kit/UICanvas3D.h"

#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/RawImage.h"

namespace Tarnwick::UI::UIs {

void UICanvas3D::Awake() { MakePicture(); }

void UICanvas3D::LateUpdate() {
    // The version is a quick first test; a new version with an unchanged size still keeps the
    // picture.
    if (engine::Screen::version() == screenVersion_) return;
    screenVersion_ = engine::Screen::version();
    if (renderTexture && renderTexture->width() == engine::Screen::width() &&
        renderTexture->height() == engine::Screen::height())
        return;
    MakePicture();
}

void UICanvas3D::MakePicture() {
    screenVersion_ = engine::Screen::version();
    renderTexture =
        engine::RenderTexture::Create(engine::Screen::width(), engine::Screen::height(), kDepth, "UICanvas3D");
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetTargetTexture(renderTexture);
    if (engine::RawImage* image = RawImage.get()) image->SetTexture(renderTexture->texture());
}

void UICanvas3D::OnDestroy() {
    if (!renderTexture) return;
    // Only a target that is still this picture is cleared, so one set by other code stays.
    if (auto* camera = GetComponent<engine::Camera>(); camera && camera->targetTexture() == renderTexture)
        camera->SetTargetTexture(nullptr);
    if (engine::RawImage* image = RawImage.get(); image && image->texture() == renderTexture->texture())
        image->SetTexture(nullptr);
    renderTexture.reset();
}

}  // namespace Tarnwick::UI::UIs
