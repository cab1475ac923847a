/*
 * Ties the scene classes of the menus and dialogs to the names by which templates refer to them.
 * Each string has to match the templates' spelling, so renaming a class must leave its string
 * alone.
 */
#include "menus/MenuComponents.h"

#include "framework/FrameworkComponents.h"
#include "menus/LoadingScene.h"
#include "menus/MessageBox.h"
#include "menus/MessageScene.h"
#include "menus/RateScene.h"
#include "menus/SettingScene.h"
#include "menus/SupportScene.h"

void RegisterMenuComponents(engine::ComponentRegistry& registry) {
    using Tarnwick::Helpers::RegisterScene;
    RegisterScene<LoadingScene>("LoadingScene", registry);
    RegisterScene<MessageScene>("MessageScene", registry);
    RegisterScene<Spider::Scenes::MessageBox>("MessageBox", registry);
    RegisterScene<RateScene>("RateScene", registry);
    RegisterScene<SettingScene>("SettingScene", registry);
    RegisterScene<SupportScene>("SupportScene", registry);
}
