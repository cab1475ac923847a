#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Tarnwick::UI::UIs {

// A text laid out letter by letter on an arc. So far it only keeps the text
// it is given; the arc layout comes with the label widgets.
class UIRoundLabel : public engine::Component {
public:
    engine::Handle<engine::GameObject> prefab_label;  // a template object holding a text element
    engine::Vector3 point;                            // the arc's local centre
    float single_angle = 0;                           // degrees between letters
    std::string text;                                 // shown at creation

    void SetContent(const std::string& content) { content_ = content; }
    const std::string& content() const { return content_; }

private:
    std::string content_;
};

}  // namespace Tarnwick::UI::UIs
