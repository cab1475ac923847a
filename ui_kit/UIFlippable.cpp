/*
 * Reflects vertex positions about the rectangle's centre; the setters store a flag and mark the
 * graphic dirty, since the flags take effect only in ModifyMesh.
 */
#include "ui_kit/UIFlippable.h"

#include "engine/scene/RectTransform.h"

namespace Tarnwick::UI::UIs {

void UIFlippable::SetHorizontal(bool value) {
    _horizontal = value;
    MarkGraphicDirty();
}

void UIFlippable::SetVertical(bool value) {
    _veritical = value;
    MarkGraphicDirty();
}

void UIFlippable::ModifyMesh(engine::VertexHelper& vh) {
    engine::RectTransform* rect = rectTransform();
    if (!rect || (!_horizontal && !_veritical)) return;
    const engine::Vector2 centre = rect->rect().center();
    for (engine::UIVertex& v : vh.vertices()) {
        // With the centre at 10, x = 4 goes to 20 - 4 = 16.
        if (_horizontal) v.position.x = 2 * centre.x - v.position.x;
        if (_veritical) v.position.y = 2 * centre.y - v.position.y;
    }
}

}  // namespace Tarnwick::UI::UIs
