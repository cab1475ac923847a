/*
 * Both setters build one step closure and copy it into the up and down listeners; it changes the
 * value, rewrites the label and tells the action, in that order. The closures share the current
 * value, so both buttons work on one number.
 */
#include "ui_kit/UIRestrictedInput.h"

#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <memory>

namespace Tarnwick::UI::UIs {

void UIRestrictedInput::Show(const std::string& text) const {
    if (engine::Text* label = NumberLabel.get()) label->SetText(text);
}

void UIRestrictedInput::OnPress(const engine::Handle<engine::Button>& button, std::function<void()> step) {
    if (engine::Button* b = button.get()) b->onClick.Add(this, std::move(step));
}

void UIRestrictedInput::SetNumbers(int min, int max, int defaultVaule, std::function<void(int)> callAction) {
    auto value = std::make_shared<int>(defaultVaule);
    Show(std::to_string(*value));
    // The bound applies after the step: at max 10, an up press gives min(10, 11) = 10.
    auto step = [this, value, min, max, callAction](int by) {
        *value = by > 0 ? std::min(max, *value + 1) : std::max(min, *value - 1);
        Show(std::to_string(*value));
        if (callAction) callAction(*value);
    };
    OnPress(UpButton, [step] { step(1); });
    OnPress(DownButton, [step] { step(-1); });
}

void UIRestrictedInput::SetStrings(std::vector<std::string> arrays, int defaultVaule,
                                   std::function<void(int)> callAction) {
    // Returning here keeps the clamp from an upper bound of -1 and the step from a modulo by zero.
    if (arrays.empty()) {
        Show("");
        return;
    }
    const int n = static_cast<int>(arrays.size());
    auto index = std::make_shared<int>(std::clamp(defaultVaule, 0, n - 1));
    auto texts = std::make_shared<const std::vector<std::string>>(std::move(arrays));
    Show((*texts)[static_cast<std::size_t>(*index)]);
    // Adding n keeps the remainder from going negative: with n = 3, down from 0 gives (0 - 1 + 3)
    // % 3 = 2.
    auto step = [this, index, texts, n, callAction](int by) {
        *index = (*index + by + n) % n;
        Show((*texts)[static_cast<std::size_t>(*index)]);
        if (callAction) callAction(*index);
    };
    OnPress(UpButton, [step] { step(1); });
    OnPress(DownButton, [step] { step(-1); });
}

}  // namespace Tarnwick::UI::UIs
