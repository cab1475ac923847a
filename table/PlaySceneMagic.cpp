// The table's hooks for the magic wand and auto-complete: the wand's mask
// and picture, and the save of a table they are still changing.
#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "table_aids/MagicStick.h"
#include "table_aids/PokerAni.h"
#include "ui_kit/MyAudioHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr float kWandPause = 0.4f;
constexpr float kWandSwing = 0.4f;
constexpr float kWandBack = 0.3f;
// Angles are in degrees around z and the targets are absolute: the wand swings from 0 to -50, then
// back by 20 to -30.
constexpr float kWandSwingAngle = -50.0f;
constexpr float kWandBackAngle = 20.0f;

}  // namespace

void PlayScene::open_mask() {
    if (engine::Transform* mask = img_mask.get()) mask->gameObject()->SetActive(true);
}

// Runs the wand and then call_action, 0.4 + 0.4 + 0.3 = 1.1 seconds after the call, with the sound
// at 0.8. Without a wand, intervals of the same length stand in for the turns, so the action still
// comes at the same time.
void PlayScene::magic_anim_start(std::function<void()> call_action) {
    show_auto_shoupai_mask(true);
    engine::Transform* wand = magic_anim.get();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.AppendInterval(kWandPause);
    sequence.AppendCallback([wand = engine::Handle<engine::Transform>(wand)] {
        if (engine::Transform* w = wand.get()) {
            w->gameObject()->SetActive(true);
            // The last use left the wand at -30 degrees, so it is set upright before it swings
            // again.
            w->SetLocalRotation(engine::Quaternion::identity());
        }
    });
    if (wand) sequence.Append(engine::DOLocalRotate(wand, {0, 0, kWandSwingAngle}, kWandSwing));
    else sequence.AppendInterval(kWandSwing);
    sequence.AppendCallback([] { MyAudioHelper::PlaySound("magic"); });
    if (wand) sequence.Append(engine::DOLocalRotate(wand, {0, 0, kWandSwingAngle + kWandBackAngle}, kWandBack));
    else sequence.AppendInterval(kWandBack);
    sequence.AppendCallback([this, call_action = std::move(call_action)] {
        if (engine::Transform* w = magic_anim.get()) w->gameObject()->SetActive(false);
        // The mask is lowered before the action runs, so a mask the action raises for itself stays
        // up.
        show_auto_shoupai_mask(false);
        if (call_action) call_action();
    });
    sequence.LinkTo(this);
}

void PlayScene::SettleSavedTable() {
    // A reference into GameData, not a copy. Without a saved list there is nothing to settle and
    // neither helper is called.
    auto& list = GameData::Get().poker_index_list;
    if (!list) return;
    if (magicStick) magicStick->SettleSavedTable(*list);
    if (pokerAni) pokerAni->SettleSavedTable();
}
