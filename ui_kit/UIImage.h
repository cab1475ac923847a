#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace engine {
class Image;
}

namespace Tarnwick::UI::UIs {

// An image whose sprite is named by a text (ImagePath), set when created and
// on UpdateImage.
class UIImage : public engine::Component {
public:
    engine::Handle<engine::Image> _Image;  // the image on this object, found on first use
    std::string ImagePath;

    // Sets the sprite named by ImagePath. An empty path, or a name no sprite
    // has (logged), keeps the sprite there is.
    void UpdateImage();

    void Awake() override { UpdateImage(); }
};

}  // namespace Tarnwick::UI::UIs
