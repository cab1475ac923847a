#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Tarnwick::UI::UIs {

// An up/down stepper over a range of whole numbers or a ring of texts.
// Every Set call adds its own button listeners; earlier ones stay.
class UIRestrictedInput : public engine::Component {
public:
    engine::Handle<engine::Button> UpButton;
    engine::Handle<engine::Button> DownButton;
    engine::Handle<engine::Text> NumberLabel;

    // Steps by one within [min, max]; the action hears the value after every
    // press, also when a bound kept it.
    void SetNumbers(int min, int max, int defaultVaule, std::function<void(int)> callAction);
    // Steps round the texts; the action hears the index. The default is kept
    // within them; without texts the label is empty and the buttons do nothing.
    void SetStrings(std::vector<std::string> arrays, int defaultVaule, std::function<void(int)> callAction);

private:
    void Show(const std::string& text) const;
    void OnPress(const engine::Handle<engine::Button>& button, std::function<void()> step);
};

}  // namespace Tarnwick::UI::UIs
