/*
 * Builds a short-lived picture under a given parent, grows it from nothing, moves it from one
 * local position to another and destroys it. One tween sequence drives the whole life, so a caller
 * has nothing to clean up. The sequence is linked to the object, and its last step reaches the
 * object through a handle.
 */
#include "progression/RewardFlight.h"

#include "framework/LoaderHelper.h"
#include "ui_kit/ParticleSystemHelper.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

namespace {

// The picture's side, and also how far below it the caption is placed.
constexpr float kSide = 96;
// Added to the root canvas's sorting order: a root at 5 puts the flight at 15.
constexpr int kOverTable = 10;

}  // namespace

engine::GameObject* RewardFlight::Fly(engine::Transform* parent, const std::string& sprite, const std::string& caption,
                                      engine::Vector3 from, engine::Vector3 to) {
    if (!parent) return nullptr;
    engine::GameObject* flight = engine::GameObject::CreateUI("reward_flight");
    flight->transform()->SetParent(parent, false);
    engine::RectTransform* rect = flight->rectTransform();
    rect->SetSizeDelta({kSide, kSide});
    // Both ends of the flight are local to the parent, so callers convert world positions first.
    rect->SetLocalPosition(from);
    // Zero scale hides the picture until the pop grows it to 1.
    rect->SetLocalScale({0, 0, 1});
    engine::Image* picture = flight->AddComponent<engine::Image>();
    // The picture and its caption take no raycasts, so buttons under the path still get their
    // presses.
    picture->SetRaycastTarget(false);
    picture->SetSprite(Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Sprite>(sprite));
    picture->SetPreserveAspect(true);
    if (!caption.empty()) {
        engine::GameObject* label = engine::GameObject::CreateUI("label");
        label->transform()->SetParent(flight->transform(), false);
        label->rectTransform()->SetSizeDelta({360, 72});
        label->rectTransform()->SetAnchoredPosition({0, -kSide});
        auto* text = label->AddComponent<engine::Text>();
        text->SetRaycastTarget(false);
        text->SetFont("DejaVuSans-Bold.ttf");
        text->SetFontSize(52);
        text->SetColor(engine::Color::FromBytes(0xF7, 0xC2, 0x3A));
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetText(caption);
    }
    // Over the cards of the table it flies across, under any screen above it.
    if (const engine::Canvas* canvas = engine::Canvas::Of(parent))
        Tarnwick::Helpers::ParticleSystemHelper::UpdateLayer(flight, canvas->rootCanvas()->sortingOrder() + kOverTable);
    // A handle rather than the raw pointer, since the object can be destroyed with its parent
    // before the flight ends.
    engine::Handle<engine::GameObject> self(flight);
    engine::Sequence::Create()
        .Append(engine::DOScale(rect, 1.0f, kPop))
        .Append(engine::DOLocalMove(rect, to, kFlight))
        .AppendCallback([self] {
            if (engine::GameObject* gone = self.get()) engine::Object::Destroy(gone);
        })
        .LinkTo(flight);
    // The pointer is good for about 0.25 + 0.6 = 0.85 seconds; keep a handle to hold it longer.
    return flight;
}
