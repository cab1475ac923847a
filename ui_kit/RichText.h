#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui_kit/RichTextScanner.h"

#include <string>
#include <string_view>

namespace engine {
class Transform;
}

namespace Tarnwick::UI::UIs {

// A small rich-text layout: its children "Items" (the templates "label",
// "blank", "span", "img" and one per style) and "Content" (where the built
// children go, in order, for the layout of "Content" to place).
class RichText : public engine::Component {
public:
    static constexpr const char* string_label_start = "<label=";
    static constexpr const char* string_label_limit = "</label>";
    static constexpr const char* string_label_regex = "<label=[^<]*>[^>]*</label>";
    static constexpr const char* string_img_start = "<img=";
    static constexpr const char* string_img_regex = "<img=[^<]*>";
    static constexpr const char* string_span = "<span>";

    engine::Handle<engine::Transform> item_transform;
    engine::Handle<engine::Transform> content_transform;

    void Awake() override;
    // Replaces the content by the layout of the markup.
    void text(std::string_view markup);

private:
    void Build(const RichTextPiece& piece);
    // The template of that name under "Items"; a style it lacks falls back
    // to "label", so the words still show.
    engine::Transform* Item(const std::string& name) const;
};

}  // namespace Tarnwick::UI::UIs
