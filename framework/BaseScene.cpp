/*
 * Gives a screen its canvas access, input locks, state events and transitions. PlayEffect ties
 * them together: it finishes the previous effect, takes the busy key and an input lock, announces
 * the interim state, and hands the effect a completion that undoes all this and announces the
 * final state. That completion is also kept in the scene, so the next PlayEffect can force it; a
 * shared flag makes it act only once.
 */
#include "framework/BaseScene.h"

#include "engine/core/Guid.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/widgets/Button.h"
#include "framework/EscapeInputHelper.h"
#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"
#include "framework/TransformExtension.h"
#include "ui_kit/UICanvas.h"

#include <algorithm>

namespace Tarnwick::ScenesManager {

// The member UICanvas hides the type's name inside the class.
using SceneCanvas = Tarnwick::UI::UIs::UICanvas;

SceneCanvas* BaseScene::MainCanvas() {
    // A canvas that has since been destroyed reads as null here, and the children are searched
    // again.
    if (SceneCanvas* held = UICanvas.get()) return held;
    SceneCanvas* found = GetComponentInChildren<SceneCanvas>(true);
    UICanvas = found;
    return found;
}

void BaseScene::UpdateLayer(int layer) {
    if (SceneCanvas* canvas = MainCanvas()) canvas->UpdateLayer(layer);
    if (SceneCanvas* background = BackgroundCanvasUI.get()) background->UpdateLayer(layer - 30);
}

int BaseScene::GetLayer() {
    SceneCanvas* canvas = MainCanvas();
    return canvas ? canvas->GetLayer() : -1;
}

void BaseScene::SetGraphicRaycaster(bool raycaster) {
    if (SceneCanvas* canvas = MainCanvas()) canvas->SetGraphicRaycaster(raycaster);
    if (SceneCanvas* background = BackgroundCanvasUI.get()) background->SetGraphicRaycaster(raycaster);
}

void BaseScene::AppendGraphicRaycaster(std::string& raycaster) {
    raycaster = engine::Guid::NewGuid();
    raycasters.push_back(raycaster);
    SetGraphicRaycaster(false);
}

void BaseScene::DeleteGraphicRaycaster(const std::string& raycaster) {
    auto held = std::find(raycasters.begin(), raycasters.end(), raycaster);
    if (held == raycasters.end()) return;
    raycasters.erase(held);
    // With two keys held, deleting the first leaves input off and deleting the second turns it on.
    if (raycasters.empty()) SetGraphicRaycaster(true);
}

void BaseScene::ClearGraphicRaycasters() {
    raycasters.clear();
    SetGraphicRaycaster(true);
}

bool BaseScene::GetGraphicRaycaster() {
    SceneCanvas* canvas = MainCanvas();
    return canvas ? canvas->GetGraphicRaycaster() : raycasters.empty();
}

void BaseScene::SetSceneState(const std::string& sceneState) {
    const std::string state = sceneState;  // may be SceneState itself, which a listener can change
    // Raised before SceneState changes, so during the move from Opening to Opened a listener still
    // reads Opening there and Available() is false.
    events.Raise(state, this);
    SceneState = state;
}

void BaseScene::EventInvoke(const std::string& key) {
    const std::string copy = key;
    events.Raise(copy, this);
}

std::string BaseScene::EffectId() const { return "______effect_" + std::to_string(GetInstanceID()); }

std::string BaseScene::EffectBusyKey() const { return std::to_string(GetInstanceID()) + "_Scene_Effect"; }

void BaseScene::EndRunningEffect() {
    engine::TweenManager& tweens = engine::TweenManager::Get();
    tweens.Kill(GetInstanceID(), true);
    tweens.Kill(EffectId(), true);
    // A screen's own animation without the effect id still ends here, as far as its keys and state go.
    if (pendingCompletion_) {
        // Moved out before the call because the completion clears pendingCompletion_ while it
        // runs, which would otherwise destroy the function being executed. Its callAction may also
        // start a new effect that fills the member again.
        std::function<void()> complete = std::move(pendingCompletion_);
        pendingCompletion_ = nullptr;
        complete();
    }
}

void BaseScene::PlayEffect(const SceneEffect& effect, float duration, const std::string& doingEvent,
                           const std::string& sceneState, bool showing, std::function<void()> callAction) {
    // Copies: the previous effect's completion, run below, may change what the references name.
    const SceneEffect run = effect;
    const std::string doing = doingEvent;
    const std::string target = sceneState;
    // Counted before the old effect is ended, so its closing steps can already tell that a later
    // one has started.
    ++effectSerial_;
    EndRunningEffect();

    // The key is the same for every effect of this scene, so the previous effect has to release it
    // before this one takes it.
    const std::string busy = EffectBusyKey();
    Helpers::EscapeInputHelper::Get()->AppendBusy(busy);
    std::string lock;
    AppendGraphicRaycaster(lock);
    SetSceneState(doing);

    // Copies of the completion share this flag: whichever runs first does the work, and a late
    // call from an effect already ended returns at once.
    auto done = std::make_shared<bool>(false);
    engine::Handle<BaseScene> self(this);
    std::function<void()> completion = [self, done, busy, lock, target, callAction = std::move(callAction)] {
        BaseScene* scene = self.get();
        if (*done || !scene || scene->IsDestroying()) return;
        *done = true;
        // The pending members are cleared only if they still belong to this effect; a newer one's
        // are left alone.
        if (scene->pendingDone_ == done) {
            scene->pendingCompletion_ = nullptr;
            scene->pendingDone_.reset();
        }
        // Both keys go before the state event and callAction, so code run from there finds this
        // effect's locks released and can start another.
        Helpers::EscapeInputHelper::Get()->RemoveBusy(busy);
        scene->DeleteGraphicRaycaster(lock);
        scene->SetSceneState(target);
        if (callAction) callAction();
    };
    // Stored before the effect starts, since an effect may complete at once; stored later, a
    // completion that had already run would stay pending.
    pendingCompletion_ = completion;
    pendingDone_ = done;

    if (!run) {
        SceneEffects::DelayEffect(this, duration, completion);
        return;
    }
    // A hook that returns true has taken over calling the completion; on false the passed effect
    // runs. An empty effect never gets here, so the hooks are not asked then.
    const bool own = showing ? CustomizeOpenEffect(completion, duration) : CustomizeCloseEffect(completion, duration);
    if (!own) run(this, duration, completion);
}

void BaseScene::Update() { TimeSinceSceneLoad += engine::Time::unscaledDeltaTimeAsDouble(); }

void BaseScene::OnDestroy() {
    // Dropped without being called, so the busy key has to be released by hand below.
    pendingCompletion_ = nullptr;
    pendingDone_.reset();
    if (auto* escape = Helpers::EscapeInputHelper::Instance()) escape->RemoveBusy(EffectBusyKey());
    raycasters.clear();
}

void BaseScene::CloseOnClick(std::string_view path) {
    Extensions::TransformExtension::FindType<engine::Button>(transform(), path, [this](engine::Button* button) {
        button->onClick.Add(this, [this] { MySceneManager::GetDefault()->Close(this, SceneEffects::DownFadeOutEffect); });
    });
}

}  // namespace Tarnwick::ScenesManager
