/*
 * Lets a press through only when the table's bottom bar allows it, and swaps the two looks as the
 * pointer goes down and up. OnPointerDown stores the bar's answer in IsFunc, and the release and
 * click that follow read that stored answer, so one press is treated alike throughout.
 */
#include "table_aids/UIAppButton.h"

#include "framework/ActionManager.h"
#include "framework/TransformExtension.h"
#include "table/PlayScene.h"
#include "table_aids/BottomUI.h"
#include "ui_kit/AudioHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace {

// Without a table or a bar the gate counts as closed.
bool GateOpen() {
    PlayScene* table = PlayScene::Get();
    BottomUI* bar = table ? table->bottomUI.get() : nullptr;
    return bar && bar->HasUIFunc();
}

}  // namespace

void UIAppButton::Awake() {
    engine::Button::Awake();
    // The looks are the "Up" and "Down" children's.
    SetTransition(Transition::None);
}

void UIAppButton::ShowLook(const char* name, bool shown) {
    if (engine::Transform* look = transform()->FindChild(name)) look->gameObject()->SetActive(shown);
}

void UIAppButton::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    IsFunc = GateOpen();
    if (!IsFunc || !IsInteractable()) return;
    if (gameObject()->name() != kSilentName)
        if (auto* sound = Tarnwick::Helpers::AudioHelper::GetSound()) sound->Play(kSound);
    if (engine::Transform* up = transform()->FindChild(kUp)) {
        up->gameObject()->SetActive(true);
        Tarnwick::Extensions::TransformExtension::DOBreathe(up).LinkTo(this);
    }
    ShowLook(kDown, false);
}

void UIAppButton::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    if (!IsFunc || !IsInteractable()) return;
    if (engine::Transform* up = transform()->FindChild(kUp)) {
        // The pulse is stopped before the scale is reset, since it would otherwise leave the look
        // at whatever size it had reached.
        engine::TweenManager::Get().Kill(up->GetInstanceID());
        up->SetLocalScale({1, 1, 1});
        up->gameObject()->SetActive(false);
    }
    ShowLook(kDown, true);
}

void UIAppButton::OnPointerClick(engine::PointerEventData& eventData) {
    // The base class raises the click, so returning here swallows it.
    if (!IsFunc || !IsInteractable() || Spider::Helpers::ActionManager::ActionCount() > 0) return;
    engine::Button::OnPointerClick(eventData);
}
