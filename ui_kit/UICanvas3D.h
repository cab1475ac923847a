#pragma once
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>

namespace engine {
class RawImage;
}

namespace Tarnwick::UI::UIs {

// A scene behind the interface shown inside it: the camera on this object
// draws into a picture of the screen's size (depth value 1), shown in
// `RawImage`. When the screen changes size a picture of the new size takes
// the old one's place.
class UICanvas3D : public engine::Component {
public:
    static constexpr int kDepth = 1;

    engine::Handle<engine::RawImage> RawImage;
    engine::RenderTexturePtr renderTexture;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MakePicture();

    std::uint64_t screenVersion_ = 0;
};

}  // namespace Tarnwick::UI::UIs
