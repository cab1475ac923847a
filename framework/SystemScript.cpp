/*
 * Turns the application's pause, focus and quit events into saved settings, renewed evening
 * notifications and a theme announcement. Pause and quit do the first two, while losing focus only
 * renews the notifications. Coming back from a pause clears GameData's gallery flag and asks
 * ThemeData for a theme, whose message box then waits its turn in the ActionManager queue.
 */
#include "framework/SystemScript.h"

#include "engine/core/Log.h"
#include "framework/ActionManager.h"
#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/MyStateManager.h"
#include "framework/SceneEffects.h"
#include "menus/MessageBox.h"
#include "services/NotificationManage.h"
#include "themes/ThemeData.h"

using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace Spider {

void SystemScript::OnApplicationPause(bool pause) {
    if (pause) {
        CommitSettings();
        ScheduleEveningReminders();
        return;
    }
    GameData::Get().OpenGallery = false;
    AnnounceNewTheme();
}

void SystemScript::OnApplicationFocus(bool focus) {
    if (!focus) ScheduleEveningReminders();
}

void SystemScript::OnApplicationQuit() {
    ScheduleEveningReminders();
    CommitSettings();
}

void SystemScript::CommitSettings() {
    if (auto saved = MyStateManager::Save(); !saved)
        engine::Log::Warning("the settings were not saved: " + saved.error().message);
}

void SystemScript::ScheduleEveningReminders() {
    // Pause, focus loss and quit can follow one another, so the earlier reminders are cleared
    // before new ones are sent.
    Helpers::NotificationManage::ClearLocationNotification();
    Helpers::NotificationManage::SendLocationNotification();
}

void SystemScript::AnnounceNewTheme() {
    std::shared_ptr<Theme> theme = ThemeData::Instance().AddLogCount();
    if (!theme) return;
    // The lambda holds its own shared_ptr, which keeps the theme alive until the delayed box
    // opens.
    Helpers::ActionManager::Instance()->AddAction(kNewThemeDelay, [theme] {
        auto* box = MySceneManager::GetDefault()->Popup<Scenes::MessageBox>(
            Scenes::MessageBox::kTemplateName, SceneEffects::ScaleFadeInEffect, {}, {}, MySceneManager::kGrayColor);
        // The box releases the action when it closes; without a box nothing
        // would, and every later timed action would wait for good.
        if (box)
            box->OnStartNewTheme(theme, true, nullptr, {}, {});
        else
            Helpers::ActionManager::Instance()->SendFinish();
    });
}

}  // namespace Spider
