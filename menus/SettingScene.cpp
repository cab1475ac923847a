/*
 * Keeps the language callback and wires the title's close button.
 */
#include "menus/SettingScene.h"

void SettingScene::StartSetting(std::function<void()> callAction) {
    language_changed = std::move(callAction);
    CloseOnClick("main_canvas/root/title_background/close_button");
}
