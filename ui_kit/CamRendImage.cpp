/*
 * Puts a material on the camera of the same object when enabled and again on late updates, and
 * removes it when disabled.
 */
#include "ui_kit/CamRendImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Camera.h"

namespace Tarnwick::UI3d {

void CamRendImage::OnEnable() {
    auto* camera = GetComponent<engine::Camera>();
    if (camera && camera->imageMaterial() != m_mat) camera->SetImageMaterial(m_mat);
}

void CamRendImage::OnDisable() {
    auto* camera = GetComponent<engine::Camera>();
    // A different material set by other code in the meantime is left in place.
    if (camera && camera->imageMaterial() == m_mat) camera->SetImageMaterial(nullptr);
}

}  // namespace Tarnwick::UI3d
