#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
class Shadow;
class Text;
}  // namespace engine

namespace Tarnwick::UI::UIs {

// A label that greys out by its own lists of shadows: GrayShadows show only
// while grey, NormalShadows only while not.
class UIGrayLabel : public engine::Component {
public:
    // The component type templates name.
    static void Register();

    engine::Handle<engine::Text> Label;
    engine::Color FontColor;
    engine::Color gray_color = engine::Color::white();
    std::vector<engine::Handle<engine::Shadow>> GrayShadows;
    std::vector<engine::Handle<engine::Shadow>> NormalShadows;

    void Awake() override { Initialized(); }
    // Only while Label is unset: finds the text element on its object, keeps
    // its colour and shows the normal shadows.
    void Initialized();
    void SetGray(bool gray);

private:
    void ShowShadows(bool gray);
};

}  // namespace Tarnwick::UI::UIs
