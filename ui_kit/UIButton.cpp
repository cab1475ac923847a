/*
 * Spawns a growing, faint image under the button on each press and fades it out on release.
 * OnPointerDown starts the growth through BeginRipple and leaves the picture and its sequence in
 * members, which OnPointerUp picks up to add the fade and the ripple's destruction. Only the
 * latest ripple is held there.
 */
#include "ui_kit/UIButton.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Image.h"
#include "framework/LoaderHelper.h"

#include <algorithm>

namespace Spider {

void UIButton::OnPointerDown(engine::PointerEventData&) {
    // Cleared on each press, as BeginRipple refuses to run while it is set.
    HasCreat = false;
    rect = rectTransform();
    BeginRipple();
}

void UIButton::BeginRipple() {
    engine::RectTransform* area = rect.get();
    if (!area || HasCreat) return;
    engine::GameObject* ripple = engine::GameObject::CreateUI(kImageName);
    ripple->transform()->SetParent(transform(), false);
    engine::RectTransform* r = ripple->rectTransform();
    // Three times the longer side: a 200 by 80 button gets a 600 square, which starts at a tenth
    // of that, 60, and grows to full size.
    const float side = 3 * std::max(area->rect().width, area->rect().height);
    r->SetSizeDelta({side, side});
    r->SetLocalScale({0.1f, 0.1f, 0.1f});
    r->SetLocalRotation(engine::Quaternion::identity());
    r->SetAnchoredPosition({0, 0});
    engine::Image* picture = ripple->AddComponent<engine::Image>();
    // The ripple must not catch pointer events meant for the button beneath it.
    picture->SetRaycastTarget(false);
    picture->SetSprite(Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Sprite>(kSprite));
    picture->SetPreserveAspect(true);
    picture->SetColor({0, 0, 0, 0.1f});
    image = picture;
    images.emplace_back(picture);
    HasCreat = true;
    sequence = engine::Sequence::Create()
                   .Append(engine::DOScale(r, 1, timer))
                   .SetUpdate(true)
                   .LinkTo(this);
}

// The fade follows the growth; a growth already over has ended its sequence,
// so the fade then runs alone.
void UIButton::OnPointerUp(engine::PointerEventData&) {
    engine::Image* picture = image.get();
    // Drops the oldest entry even when the picture is already gone, so the list doesn't keep
    // growing.
    if (!images.empty()) images.erase(images.begin());
    if (!picture) return;
    // Held by handle, since the object may be destroyed before the fade completes.
    engine::Handle<engine::GameObject> ripple(picture->gameObject());
    // With game time stopped, the ripple vanishes at once without a fade.
    if (engine::Time::timeScale() == 0) {
        engine::Object::Destroy(ripple.get());
        return;
    }
    auto done = [ripple] {
        if (engine::GameObject* go = ripple.get()) engine::Object::Destroy(go);
    };
    engine::Tween fade = engine::DOFade(picture, 0, kFadeSeconds).SetUpdate(true);
    if (sequence.IsActive()) {
        sequence.Append(fade).OnComplete(done);
    } else {
        fade.LinkTo(this).OnComplete(done);
    }
}

}  // namespace Spider
