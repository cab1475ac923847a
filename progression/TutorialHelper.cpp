/*
 * Puts a looping arrow beside a button and passes control straight on to the caller's action. The
 * arrow is a child of the button, so it moves and disappears with it. A small table turns the
 * direction into a picture and an offset, from which the resting place and the bob are both worked
 * out.
 */
#include "progression/TutorialHelper.h"

#include "framework/LoaderHelper.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"

namespace {

constexpr float kArrowSide = 96;
// Free space between the button's edge and the arrow's nearest edge at rest.
constexpr float kArrowGap = 24;
constexpr float kBob = 20;
constexpr float kBobSeconds = 0.4f;

// The arrow's picture and its place beside the button, pointing at it.
struct Side {
    const char* sprite;
    // A unit step along one axis; it scales both the resting distance and the bob.
    engine::Vector2 unit;  // from the button's centre toward the arrow
};

// The direction is where the arrow points, so the arrow sits on the opposite side: DOWN gives {0,
// 1}, above the button. An unknown value is treated as UP.
Side SideOf(Direction direction) {
    switch (direction) {
        case Direction::DOWN: return {"arrow_down.png", {0, 1}};
        case Direction::LEFT: return {"arrow_left.png", {1, 0}};
        case Direction::RIGHT: return {"arrow_right.png", {-1, 0}};
        case Direction::UP:
        default: return {"arrow_up.png", {0, -1}};
    }
}

}  // namespace

void TutorialHelper::ViewTutorialSceneDelay(Action callAction) {
    if (callAction) callAction();
}

void TutorialHelper::StartButtonTutorial(engine::Button* tutorial_button, const std::string&, engine::Vector3,
                                         Direction direction, engine::Vector3, Action callAction, const std::string&) {
    // For now a bobbing arrow beside the button, gone with it or at its press.
    if (tutorial_button && tutorial_button->transform()->IsRect()) {
        // The cast relies on the IsRect test just before it.
        auto* button = static_cast<engine::RectTransform*>(tutorial_button->transform());
        const Side side = SideOf(direction);
        engine::GameObject* arrow = engine::GameObject::CreateUI("tutorial_arrow");
        arrow->transform()->SetParent(button, false);
        engine::RectTransform* rect = arrow->rectTransform();
        rect->SetSizeDelta({kArrowSide, kArrowSide});
        const engine::Vector2 size = button->rect().size();
        // Half the button, the gap and half the arrow. For a 200 by 100 button and DOWN this is y
        // = 50 + 24 + 48 = 122, with x at 0.
        const engine::Vector2 at{side.unit.x * (size.x / 2 + kArrowGap + kArrowSide / 2),
                                 side.unit.y * (size.y / 2 + kArrowGap + kArrowSide / 2)};
        rect->SetAnchoredPosition(at);
        auto* picture = arrow->AddComponent<engine::Image>();
        picture->SetRaycastTarget(false);
        picture->SetSprite(Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Sprite>(side.sprite));
        // Bobs away from the button and back, 122 to 142 in the same example, so it never comes
        // closer than the gap. The loop has no end of its own; the link to the arrow stops it.
        engine::Sequence::Create()
            .Append(engine::DOAnchorPos(rect, at + side.unit * kBob, kBobSeconds))
            .Append(engine::DOAnchorPos(rect, at, kBobSeconds))
            .SetLoops(-1)
            .LinkTo(arrow);
        // The arrow may already be gone when the press arrives, so the handler looks it up again.
        engine::Handle<engine::GameObject> shown(arrow);
        tutorial_button->onClick.Add(arrow, [shown] {
            if (engine::GameObject* gone = shown.get()) engine::Object::Destroy(gone);
        });
    }
    // Runs also when there was no button to point at, so the caller's flow does not stall.
    if (callAction) callAction();
}
