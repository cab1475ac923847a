/*
 * Keeps the wheel's counters in GameData and opens its popup. The first call of NewDaily on a day
 * refills them, and AddDaily then moves the video counter round from 0 to 5 as games finish.
 * ShowWheel reports back through one callback, whether or not the popup could be opened.
 */
#include "progression/WheelHelper.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/MySystemHelper.h"
#include "framework/SceneEffects.h"

#include "engine/core/DateTimeFormat.h"

#include <optional>

void WheelHelper::NewDaily() {
    GameData& data = GameData::Get();
    // The time of day is dropped, so the comparison below is between whole days. It tests for
    // equality, so a stored day later than today also renews the counters.
    const engine::DateTime today = MySystemHelper::Now().date();
    // A text that no longer reads (another region's form) counts as no day.
    if (!data.wheel_time.empty()) {
        std::optional<engine::DateTime> stored = engine::ParseDateTime(data.wheel_time);
        if (stored && stored->date() == today) return;
    }
    data.wheel_time = engine::ToStoredText(today);
    // Above 4, so the table's button shows at once.
    data.remian_video_wheel_number = 5;
    data.remian_free_wheel_number = 1;
}

void WheelHelper::ReastNewDaily() { GameData::Get().remian_video_wheel_number = 0; }

void WheelHelper::AddDaily() {
    GameData& data = GameData::Get();
    if (data.play_number < 4) return;
    // From 0, five counted games bring the counter to 5 and the sixth takes it back to 0.
    if (++data.remian_video_wheel_number > 5) data.remian_video_wheel_number = 0;
}

void WheelHelper::ShowWheel(std::function<void(bool)> callAction) {
    using namespace Tarnwick::ScenesManager;
    // The wheel itself is not there yet: the popup can only be closed unspun.
    BaseScene* wheel = MySceneManager::GetDefault()->Popup<BaseScene>(
        "wheel_scene.prefab", SceneEffects::DownFadeInEffect, {}, {}, MySceneManager::kGrayColor);
    if (!wheel) {
        // The caller is answered even when no popup opens.
        if (callAction) callAction(false);
        return;
    }
    // The listener hears other states too; the answer waits for Closed.
    wheel->AddListener([callAction = std::move(callAction)](const std::string& state, BaseScene*) {
        if (state == BaseScene::Closed && callAction) callAction(false);
    });
}
