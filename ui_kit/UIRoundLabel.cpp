/*
 * SetContent removes the active children, cuts the text into UTF-8 characters and has Letter place
 * a template copy for each, at an angle that falls by single_angle per letter. Copies are made
 * active, which is how the next call finds them for removal.
 */
#include "ui_kit/UIRoundLabel.h"

#include "engine/core/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Text.h"

#include <string_view>
#include <vector>

namespace Tarnwick::UI::UIs {

void UIRoundLabel::Awake() {
    if (!text.empty()) SetContent(text);
}

void UIRoundLabel::SetContent(const std::string& content) {
    content_ = content;
    // The template itself, when it is an inactive child, stays.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children()))
        if (child->gameObject()->activeSelf()) engine::Object::Destroy(child->gameObject());
    std::vector<std::string> letters;
    // DecodeNext moves pos past one character, so a two-byte letter is cut out whole.
    for (std::size_t pos = 0; pos < content.size();) {
        const std::size_t start = pos;
        engine::Utf8::DecodeNext(content, pos);
        letters.push_back(content.substr(start, pos - start));
    }
    if (letters.empty()) return;
    // Three letters at 10 degrees start at 10 * 2 / 2 = 10 and get 10, 0 and -10.
    float angle = single_angle * static_cast<float>(letters.size() - 1) / 2;
    for (const std::string& letter : letters) {
        Letter(letter, angle);
        angle -= single_angle;
    }
}

void UIRoundLabel::Letter(const std::string& letter, float angle) {
    engine::GameObject* prefab = prefab_label.get();
    if (!prefab) return;
    engine::GameObject* copy = engine::Instantiate(prefab, transform());
    if (!copy) return;
    copy->SetActive(true);
    if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->SetText(letter);
    // The centre is local and the turn is about a world point, hence the conversion.
    copy->transform()->RotateAround(transform()->TransformPoint(point), {0, 0, 1}, angle);
}

}  // namespace Tarnwick::UI::UIs
