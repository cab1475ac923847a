#pragma once
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class RawImage;
}  // namespace engine

namespace Tarnwick::UI::UIs {

// Shows what `_Camera` sees: when it starts, a picture of 1920 x 1080 (with a
// 24-bit depth buffer) that the camera draws into, shown at its native size in
// the raw image on this object. The picture goes with the component: the
// camera, when it still draws into it, goes back to the screen.
class UIRenderImage : public engine::Component {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    static constexpr int kDepth = 24;

    engine::Handle<engine::Camera> _Camera;
    engine::RenderTexturePtr targetTexture;
    engine::Handle<engine::RawImage> rawImage;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::UI::UIs
