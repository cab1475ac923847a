#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace Tarnwick::UI::UIs {

// The widget gallery's part on paging, tabs, zoom and steppers: the page view
// starts on its middle page and its caption says which page shows, the
// steppers count and name, and the personal picture comes from the data
// folder when the player has one.
class ScrollGallerySection : public engine::Component {
public:
    static constexpr const char* PictureName = "PersonalBackGroundSmallPicture.png";

    void Start() override;

private:
    void ShowPage(int index, int count);
    void ShowPicture();
    void SetText(const std::string& path, const std::string& text) const;
};

}  // namespace Tarnwick::UI::UIs
