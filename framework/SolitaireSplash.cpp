#include "framework/SolitaireSplash.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/LoaderHelper.h"
#include "framework/TemplateInstance.h"
#include "ui_kit/ScreenOrientationManager.h"

const std::vector<std::string>& SolitaireSplash::FirstBundles() {
    static const std::vector<std::string> bundles = {"local.assetbundle", "config.assetbundle",
                                                     "play_backgrounds_1.assetbundle"};
    return bundles;
}

void SolitaireSplash::Start() {
    // The window is portrait; the game's orientation state locks to it.
    Tarnwick::ScreenOrientations::ScreenOrientationManager::Get()->LockScreen(true);
    engine::Handle<SolitaireSplash> self(this);
    Tarnwick::Helpers::LoaderHelper::LoadBundles(FirstBundles(), [self] {
        if (SolitaireSplash* splash = self.get(); splash && !splash->IsDestroying()) splash->ReplaceByRoot();
    });
}

// The root's application object starts on the engine's next start pass.
void SolitaireSplash::ReplaceByRoot() {
    engine::Object::Destroy(gameObject());
    Tarnwick::Helpers::InstantiateTemplate(kRootTemplate, nullptr, "SolitaireSplash");
}
