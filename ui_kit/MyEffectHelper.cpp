/*
 * Shows toasts and small badges built from templates. Both kinds of toast come from MakeToast,
 * which collects the template's parts as handles, and leave through AddFold. The message toast
 * waits in a hold that a press can cut short, while the daily mission toast runs on one fixed
 * timeline that ends by hanging a badge on the button. Badges are tracked by object name alone, so
 * the code that creates, finds and removes one must use the same name.
 */
#include "ui_kit/MyEffectHelper.h"

#include "engine/assets/AssetTypeOf.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "framework/BaseScene.h"
#include "framework/LoaderHelper.h"
#include "framework/TemplateInstance.h"
#include "ui_kit/MouseHelper.h"
#include "ui_kit/ParticleSystemHelper.h"
#include "ui_kit/LocalizationHelper.h"
#include "ui_kit/UICanvas.h"

namespace Tarnwick::Helpers {
namespace {

using engine::Vector3;

// The text of a key of the "normal_regions" string table (the key itself
// when missing).
std::string LocalisedText(const std::string& key) {
    return Tarnwick::Localization::LocalizationHelper::Get("normal_regions")->GetString(key);
}

// A direct child of that name that is not on its way out.
engine::Transform* LiveChild(engine::Transform* node, const std::string& name) {
    if (!node) return nullptr;
    // A badge being destroyed can still be listed among the children. Counting it would make
    // CreateRedDot, called right after DestoryRedDot, find the old dot and add none.
    for (engine::Transform* child : node->children())
        if (child->gameObject()->name() == name && !child->gameObject()->IsDestroying()) return child;
    return nullptr;
}

// The parts of one toast; a part the template lacks stays empty and its
// tweens are left out.
// Held as handles: the fold comes seconds later.
struct Toast {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::CanvasGroup> labelGroup;
    engine::Handle<engine::Text> label;
    engine::Handle<engine::Transform> iconBackground;
    engine::Handle<engine::Image> icon;
};

void DestroyToast(const engine::Handle<engine::GameObject>& toast) {
    if (engine::GameObject* go = toast.get()) engine::Object::Destroy(go);
}

Toast MakeToast(ScenesManager::BaseScene* scene, Vector3 start) {
    Toast t;
    UI::UIs::UICanvas* canvas = scene ? scene->MainCanvas() : nullptr;
    // An empty root is the sign of failure that both callers test.
    if (!canvas) return t;
    t.root = InstantiateTemplate(MyEffectHelper::kToastTemplate, canvas->transform(), "MyEffectHelper");
    if (!t.root) return t;
    // The canvas's centre is the scene's; the camera canvas has it at x 0.
    engine::Transform* root = t.root->transform();
    // Only y and z of `start` are used: with the canvas at x 20, a start of (5, 3, 0) places the
    // toast at (20, 3, 0).
    root->SetPosition({canvas->transform()->position().x, start.y, start.z});
    if (engine::Transform* bg = root->Find(MyEffectHelper::kLabelBackground))
        t.labelGroup = bg->gameObject()->GetComponent<engine::CanvasGroup>();
    if (engine::Transform* label = root->Find(MyEffectHelper::kLabel))
        t.label = label->gameObject()->GetComponent<engine::Text>();
    t.iconBackground = root->Find(MyEffectHelper::kIconBackground);
    if (engine::Transform* icon = root->Find(MyEffectHelper::kIcon))
        t.icon = icon->gameObject()->GetComponent<engine::Image>();
    return t;
}

// From the fold on, on one timeline: text fades (0.25 s) while the icon
// slides to the middle (0.5 s), then the icon flies to `end` (0.5 s).
void AddFold(engine::Sequence& seq, float at, const Toast& t, Vector3 end) {
    // With `at` 2.5 the text is gone at 2.75, the icon is in the middle at 3.0 and arrives at 3.5.
    // Callers therefore place what follows the fold at `at` + 1.
    if (engine::CanvasGroup* group = t.labelGroup.get()) seq.Insert(at, engine::DOFade(group, 0, 0.25f));
    if (engine::Transform* icon = t.iconBackground.get()) {
        seq.Insert(at, engine::DOLocalMoveX(icon, 0, 0.5f));
        seq.Insert(at + 0.5f, engine::DOMove(icon, end, 0.5f));
    }
}

}  // namespace

void MyEffectHelper::CreateMessage(ScenesManager::BaseScene* scene, Vector3 start, const std::string& message,
                                   const std::string& icon, Vector3 end, std::function<void()> callAction) {
    Toast t = MakeToast(scene, start);
    engine::GameObject* root = t.root.get();
    // Without a toast nothing is scheduled, so callAction is not called either.
    if (!root) return;
    if (engine::Text* label = t.label.get()) label->SetText(message);
    if (engine::Image* image = t.icon.get()) image->SetSprite(LoaderHelper::GetAsset<engine::Sprite>(icon));

    engine::Sequence hold = engine::Sequence::Create();
    // The hold lasts 2.5 s: 0.5 s of growing and 2 s at full width.
    hold.Append(engine::DOScaleX(root->transform(), 1, 0.5f)).AppendInterval(2).LinkTo(root);
    // A press anywhere skips the rest of the grow and the hold.
    const auto skip = MouseHelper::Get()->onMouseDownOnceClick.Add(root, [hold]() mutable { hold.Complete(); });
    // The fold starts here whether the hold ran out or a press completed it. It is a sequence of
    // its own, so a press that completes the hold does not skip the fold as well.
    hold.OnComplete([t, skip, end, callAction = std::move(callAction)] {
        // Only its own listener: others may wait for the next press too.
        if (MouseHelper* m = MouseHelper::Get()) m->onMouseDownOnceClick.Remove(skip);
        engine::Sequence fold = engine::Sequence::Create();
        AddFold(fold, 0, t, end);
        // The icon lands at 1.0 s (0.5 + 0.5). The callback holds that time even when the template
        // lacks the parts to animate, and the toast is destroyed before callAction runs.
        fold.InsertCallback(1.0f, [toast = t.root, callAction] {
            DestroyToast(toast);
            if (callAction) callAction();
        });
        fold.LinkTo(t.root.get());
    });
}

void MyEffectHelper::CreateDailyMission(ScenesManager::BaseScene* scene, Vector3 start, engine::Transform* button,
                                        std::function<void()> callAction) {
    Toast t = MakeToast(scene, start);
    engine::GameObject* root = t.root.get();
    if (!root) return;
    if (engine::Text* label = t.label.get()) label->SetText(LocalisedText(kNewGoalsKey));
    // The position is read now, so the icon flies to where the button stood at the time of the
    // call.
    const Vector3 end = button ? button->position() : Vector3{};
    // The callbacks below run seconds later, when the button may be gone, so they go through a
    // handle and not the raw pointer.
    engine::Handle<engine::Transform> target(button);

    // Not linked to root: the toast is destroyed at 3.5 s, but the button's pulse lasts until 3.9
    // s and the badge comes after it.
    engine::Sequence seq = engine::Sequence::Create();
    seq.Insert(0, engine::DOScaleX(root->transform(), 1, 0.5f));
    // The fold begins at 2.5 s, after 0.5 s of growing and 2 s of rest, the same timing as an
    // unskipped message.
    AddFold(seq, 2.5f, t, end);
    seq.InsertCallback(3.5f, [toast = t.root] { DestroyToast(toast); });
    if (button) {
        // Puts the button back to its normal size as the icon lands, so the pulse to 1.1 and back
        // starts from a known scale.
        seq.InsertCallback(3.5f, [target] {
            if (engine::Transform* b = target.get()) b->SetLocalScale({1, 1, 1});
        });
        seq.Insert(3.5f, engine::DOScale(button, 1.1f, 0.25f));
        seq.Insert(3.75f, engine::DOScale(button, 1.0f, 0.15f));
    }
    seq.OnComplete([target, callAction = std::move(callAction)] {
        engine::Transform* b = target.get();
        // If the button has gone or is going, there is nothing to hang the badge on, and
        // callAction is left out too.
        if (!b || b->gameObject()->IsDestroying()) return;
        if (engine::GameObject* badge = InstantiateTemplate(kRedDotTemplate, b, "MyEffectHelper")) {
            // DestoryDailyMission finds the badge by this name.
            badge->SetName(kDailyMissionName);
            if (auto* rt = badge->rectTransform()) rt->SetAnchoredPosition({42, 30});
            badge->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        }
        if (callAction) callAction();
    });
}

void MyEffectHelper::DestoryDailyMission(engine::Transform* button) {
    if (engine::Transform* badge = LiveChild(button, kDailyMissionName)) engine::Object::Destroy(badge->gameObject());
}

void MyEffectHelper::CreateRedDot(engine::Transform* node, engine::Vector2 localPosition, float scale,
                                  std::int16_t layer) {
    // A node carries at most one live dot from here. A repeated call changes nothing, so a new
    // position, scale or layer takes effect only after DestoryRedDot.
    if (!node || LiveChild(node, kRedDotName)) return;
    engine::GameObject* badge = InstantiateTemplate(kRedDotTemplate, node, "MyEffectHelper");
    if (!badge) return;
    badge->transform()->SetLocalScale({scale, scale, scale});
    badge->SetName(kRedDotName);
    if (auto* rt = badge->rectTransform()) rt->SetAnchoredPosition(localPosition);
    // A layer of zero or less leaves the badge's layer as the template made it.
    if (layer > 0) ParticleSystemHelper::UpdateLayer(badge, layer);
}

void MyEffectHelper::DestoryRedDot(engine::Transform* node) {
    // A null node or one without a dot is accepted and does nothing, since LiveChild returns null
    // for both.
    if (engine::Transform* badge = LiveChild(node, kRedDotName)) engine::Object::Destroy(badge->gameObject());
}

bool MyEffectHelper::ExistRedDot(engine::Transform* node) { return LiveChild(node, kRedDotName) != nullptr; }

}  // namespace Tarnwick::Helpers
