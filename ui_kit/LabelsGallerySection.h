#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace Tarnwick::UI::UIs {

// The widget gallery's part on labels, buttons and loops: it greys two
// labels, writes the rich text, fills the booster counts, starts the
// countdown, wires the toggles, stars and hold and repeat buttons, and says
// in the captions what each one reports.
class LabelsGallerySection : public engine::Component {
public:
    std::string markup;
    float countdown_seconds = 3;
    int booster_number = 1500;
    int stars = 4;

    void Start() override;

private:
    void Labels() const;
    void Countdown();
    void Toggles();
    void Toggle(const char* path, bool LabelsGallerySection::*flag);
    void ShowToggles() const;
    void Stars();
    void Buttons();
    void SetText(const std::string& path, const std::string& text) const;

    bool sound_ = true, music_ = false;
};

}  // namespace Tarnwick::UI::UIs
