/*
 * Answers the new-theme announcement without waiting for the player. The theme is stored before
 * the callbacks, `end_action` runs ahead of `callAction`, and closing comes last, after the
 * waiting action has been released.
 */
#include "menus/MessageBox.h"

#include "framework/ActionManager.h"
#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"

namespace Spider::Scenes {

MessageBox* MessageBox::OnStartNewTheme(std::shared_ptr<Spider::Theme> newTheme, bool NeedSend, engine::GameObject*,
                                        Action callAction, Action end_action) {
    theme = std::move(newTheme);
    if (end_action) end_action();
    if (callAction) callAction();
    if (NeedSend) Spider::Helpers::ActionManager::Instance()->SendFinish();
    using namespace Tarnwick::ScenesManager;
    MySceneManager::GetDefault()->Close(this, SceneEffects::ScaleFadeOutEffect);
    return this;
}

}  // namespace Spider::Scenes
