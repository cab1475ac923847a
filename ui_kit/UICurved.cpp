/*
 * Lifts mesh vertices along a curve sampled across the rectangle's width.
 */
#include "ui_kit/UICurved.h"

#include "engine/scene/RectTransform.h"

namespace Tarnwick::UI::UIs {

void UICurved::Awake() { rectTrans = rectTransform(); }

void UICurved::OnEnable() {
    rectTrans = rectTransform();
    BaseMeshEffect::OnEnable();
}

void UICurved::ModifyMesh(engine::VertexHelper& vh) {
    engine::RectTransform* rect = rectTrans.get();
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0 || !rect) return;
    const float w = rect->rect().width, h = rect->rect().height;
    if (w <= 0) return;
    const float px = rect->pivot().x;
    // Positions count from the pivot, so w * px moves the left edge to 0: with w = 200 and px =
    // 0.5, x = -50 samples the curve at 50 / 200 = 0.25.
    for (engine::UIVertex& v : vh.vertices()) v.position.y += curveForText.Evaluate((v.position.x + w * px) / w) * h;
}

}  // namespace Tarnwick::UI::UIs
