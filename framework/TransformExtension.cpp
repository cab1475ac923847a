/*
 * Gives interface code its shared operations on scene nodes: walking children, greying a subtree,
 * sizing fill bars and centring an item in a scroll view. Nothing is stored between calls; the
 * state lives in the nodes, materials and tweens passed through. The scroll methods build on one
 * another: the enclosing scroll view is found, the centres of item and viewport are compared in
 * its space, and the offset becomes a normalised position that a tween moves to.
 */
#include "framework/TransformExtension.h"

#include <algorithm>
#include <string>

#include "engine/assets/Material.h"
#include "engine/core/Log.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/ParticleSystem.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/LoaderHelper.h"
#include "ui_kit/UIGrayLabel.h"
#include "ui_kit/UILabel.h"

namespace Tarnwick::Extensions {

namespace {

// A child is added after its own subtree, and the starting node itself is left out. For a node
// with children A and B, where A holds A1, the order is A1, A, B.
void CollectPostOrder(const engine::Transform* node, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : node->children()) {
        CollectPostOrder(child, out);
        out.push_back(child);
    }
}

template <typename T>
std::vector<T*> Below(const engine::Transform* node) {
    return node->gameObject()->GetComponentsInChildren<T>(true);
}

// Setting the shader by the material's own shader name makes the material look it up again. A null
// material is skipped, so callers need not check.
void Rebind(const engine::MaterialPtr& material) {
    if (material) material->SetShader(material->shaderName());
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Where `scroll` must be on one axis to centre a point that lies `offset`
// past the viewport's centre, when the content is `spare` longer than it.
float CentredAxis(float current, float offset, float spare) {
    // The test avoids a division by zero when content and viewport are equally long. With a
    // position of 0.5, an offset of 100 and 400 to spare, the result is 0.5 + 0.25 = 0.75; a sum
    // outside 0 to 1 stops at the nearer end.
    return spare == 0 ? current : Clamp01(current + offset / spare);
}

// The nearest scroll view above the item.
engine::ScrollRect* EnclosingScroll(const engine::RectTransform* item) {
    // The search starts at the parent, so an item that is a scroll view itself is centred in the
    // one around it.
    const engine::Transform* above = item->parent();
    return above ? above->gameObject()->GetComponentInParent<engine::ScrollRect>(true) : nullptr;
}

engine::RectTransform* ViewportOf(const engine::ScrollRect& scroll) {
    // A scroll view without a viewport of its own is measured by its own rectangle.
    return scroll.viewport() ? scroll.viewport() : scroll.rectTransform();
}

}  // namespace

std::vector<engine::Transform*> TransformExtension::GetChilds(const engine::Transform* node) {
    return node->children();
}

std::vector<engine::Transform*> TransformExtension::GetAllChilds(const engine::Transform* node) {
    std::vector<engine::Transform*> out;
    CollectPostOrder(node, out);
    return out;
}

bool TransformExtension::FindChild(const engine::Transform* node, int index, engine::Transform*& child) {
    child = index >= 0 && index < node->childCount() ? node->GetChild(index) : nullptr;
    return child != nullptr;
}

void TransformExtension::DestroyChild(engine::Transform* node) {
    if (!node) return;
    const std::vector<engine::Transform*> children = node->children();
    for (engine::Transform* child : children) engine::Object::Destroy(child->gameObject());
}

void TransformExtension::UpdateVisableLayer(engine::Transform* node, int layer) { node->gameObject()->SetLayer(layer); }

void TransformExtension::UpdateVisableLayer(engine::Transform* node, std::string_view layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        engine::Log::Warning("UpdateVisableLayer: no layer named '" + std::string(layerName) + "'");
        return;
    }
    UpdateVisableLayer(node, layer);
}

void TransformExtension::SetGrayTransform(engine::Transform* node, const std::string& materialName) {
    if (!node) return;
    // An empty name skips the lookup, and the null material that results is what restores the
    // images and particle systems below.
    engine::MaterialPtr material =
        materialName.empty() ? nullptr : Helpers::LoaderHelper::GetAsset<engine::Material>(materialName);
    Rebind(material);
    // The labels follow the material found, not the name asked for, so a failed lookup restores
    // them together with the images.
    const bool gray = material != nullptr;
    for (engine::Image* image : Below<engine::Image>(node)) image->SetMaterial(material);
    for (UI::UIs::UIGrayLabel* label : Below<UI::UIs::UIGrayLabel>(node)) label->SetGray(gray);
    for (UI::UIs::UILabel* label : Below<UI::UIs::UILabel>(node)) label->SetGray(gray);
    // Particle systems are the renderers of this engine's interface.
    for (engine::ParticleSystem* particles : Below<engine::ParticleSystem>(node)) particles->SetMaterial(material);
}

void TransformExtension::ShaderRecover(engine::Transform* node) {
    if (!node) return;
    for (engine::Graphic* graphic : Below<engine::Graphic>(node)) Rebind(graphic->material());
}

void TransformExtension::BoldText(engine::Transform*) {}

void TransformExtension::SetPivot(engine::RectTransform* rect, engine::Vector2 pivot) {
    // The shift is worked out from the old pivot, so it has to be computed before SetPivot. It is
    // scaled and rotated because the local position is measured in the parent's space. For an
    // unscaled, unturned 200 by 100 rectangle going from pivot (0, 0) to (0.5, 0.5), the shift is
    // (-100, -50) and the position moves by (100, 50).
    const engine::Vector2 size{rect->rect().width, rect->rect().height};
    const engine::Vector2 delta = rect->pivot() - pivot;
    const engine::Vector3 scale = rect->localScale();
    const engine::Vector3 shift = rect->localRotation() * engine::Vector3{delta.x * size.x * scale.x,
                                                                          delta.y * size.y * scale.y, 0};
    rect->SetPivot(pivot);
    rect->SetLocalPosition(rect->localPosition() - shift);
}

void TransformExtension::FillAmount(engine::RectTransform* rect, float min, float max, float progress) {
    // With min 20 and max 220, progress 0.5 gives 120 and 1.5 gives 220. Min must not exceed max,
    // as std::clamp requires.
    const float width = progress <= 0 ? -10.0f : std::clamp(min + (max - min) * std::min(1.0f, progress), min, max);
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

engine::Tween TransformExtension::DOFillAmount(engine::RectTransform* rect, float min, float max, float progress,
                                               float duration) {
    // This width stays the target only for a progress of exactly 0.
    float target = -10.0f;
    if (progress < 0) target = min;
    else if (progress > 0) target = std::clamp(min + (max - min) * std::min(1.0f, progress), min, max);
    // After FillAmount has set -10 for an empty bar, a tween to a positive progress would
    // otherwise start below min. The jump comes before the tween is made, so the getter reads the
    // corrected width.
    if (progress != 0 && rect->sizeDelta().x < min) rect->SetSizeDelta({min, rect->sizeDelta().y});
    // The setter reads the height afresh at each step, so a height changed during the tween is
    // kept.
    return engine::DOTo([rect] { return rect->sizeDelta().x; },
                        [rect](float width) { rect->SetSizeDelta({width, rect->sizeDelta().y}); }, target, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(rect);
}

engine::Vector3 TransformExtension::GetWidgetWorldPoint(const engine::RectTransform* rect) {
    const engine::Rect r = rect->rect();
    const engine::Vector2 pivot = rect->pivot();
    // The local position is that of the pivot, so the centre lies (0.5 - pivot) of the size away
    // from it: (100, 50) for a 200 by 100 rectangle with pivot (0, 0).
    const engine::Vector3 centre =
        rect->localPosition() + engine::Vector3{(0.5f - pivot.x) * r.width, (0.5f - pivot.y) * r.height, 0};
    const engine::Transform* parent = rect->parent();
    // The centre is in the parent's space, hence the parent's transform; without a parent, local
    // and world positions are the same.
    return parent ? parent->TransformPoint(centre) : centre;
}

engine::Vector3 TransformExtension::GetWorldPointInWidget(const engine::RectTransform* rect,
                                                          engine::Vector3 worldPoint) {
    return rect->InverseTransformPoint(worldPoint);
}

engine::Vector2 TransformExtension::CenterToSelectedNormalizedPosition(const engine::RectTransform* item) {
    engine::ScrollRect* scroll = EnclosingScroll(item);
    // Without a scroll view there is no position to keep and a default vector comes back; a scroll
    // view without content keeps its current position.
    if (!scroll || !scroll->content()) return scroll ? scroll->normalizedPosition() : engine::Vector2{};
    const engine::RectTransform* viewport = ViewportOf(*scroll);
    const engine::Transform* space = scroll->transform();
    // Both centres are brought into the scroll view's own space, so their difference does not
    // depend on where the view stands or how it is scaled in the world.
    const engine::Vector3 c = space->InverseTransformPoint(GetWidgetWorldPoint(item));
    const engine::Vector3 v = space->InverseTransformPoint(GetWidgetWorldPoint(viewport));
    const engine::Rect content = scroll->content()->rect(), view = viewport->rect();
    const engine::Vector2 now = scroll->normalizedPosition();
    return {CentredAxis(now.x, c.x - v.x, content.width - view.width),
            CentredAxis(now.y, c.y - v.y, content.height - view.height)};
}

engine::Tween TransformExtension::CenterToSelected(const engine::RectTransform* item, float duration) {
    engine::ScrollRect* scroll = EnclosingScroll(item);
    if (!scroll) return {};
    // The axes come from the scroll view's own settings, and the other overload does the rest.
    return CenterToSelected(item, scroll->horizontal(), scroll->vertical(), duration);
}

engine::Tween TransformExtension::CenterToSelected(const engine::RectTransform* item, bool horizontal, bool vertical,
                                                   float duration) {
    engine::ScrollRect* scroll = EnclosingScroll(item);
    if (!scroll) return {};
    const engine::Vector2 now = scroll->normalizedPosition();
    const engine::Vector2 centred = CenterToSelectedNormalizedPosition(item);
    // An axis that was not asked for gets its current value as target, so it ends where it is now.
    return engine::DONormalizedPos(scroll, {horizontal ? centred.x : now.x, vertical ? centred.y : now.y}, duration);
}

}  // namespace Tarnwick::Extensions
