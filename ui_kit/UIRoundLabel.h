#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Tarnwick::UI::UIs {

// A text laid out letter by letter on an arc: one copy of `prefab_label` per
// letter, each turned about `point` (local) by its angle, spread
// symmetrically with the first letter turned furthest anticlockwise.
class UIRoundLabel : public engine::Component {
public:
    engine::Handle<engine::GameObject> prefab_label;  // a template object holding a text element
    engine::Vector3 point;                            // the arc's local centre
    float single_angle = 0;                           // degrees between letters
    std::string text;                                 // shown at creation

    void Awake() override;
    void SetContent(const std::string& content);
    // The text laid out last.
    const std::string& content() const { return content_; }

private:
    void Letter(const std::string& letter, float angle);

    std::string content_;
};

}  // namespace Tarnwick::UI::UIs
