/*
 * Runs scene transitions as tween sequences. An effect looks up what it can move, puts its start
 * values in place, opens a sequence with the wait, appends its tweens and hands the sequence to
 * Finish. When the canvas or a part the tweens need is absent, an interval of the same length
 * takes their place, so the completion still comes on time. The scene's effect serial links the
 * effects: Finish notes it at the start and compares it at the end before hiding anything.
 */
#include "framework/SceneEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/BaseScene.h"
#include "ui_kit/UICanvas.h"

namespace Tarnwick::ScenesManager {
namespace {

using engine::Sequence;

// What the effects move: the canvas root, the fade group and the reference height H.
struct Targets {
    engine::RectTransform* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    // Stays in force when the scene has no main canvas or the canvas has no scaler.
    float height = 1920;
};

Targets TargetsOf(BaseScene* scene) {
    // Without a main canvas both pointers stay null, which Lacks later turns into a plain wait.
    Targets t;
    UI::UIs::UICanvas* canvas = scene->MainCanvas();
    if (!canvas) return t;
    t.root = canvas->Root.get();
    engine::GameObject* object = canvas->gameObject();
    t.group = object->GetComponent<engine::CanvasGroup>();
    if (!t.group) t.group = object->AddComponent<engine::CanvasGroup>();
    if (engine::CanvasScaler* scaler = canvas->CanvasScaler.get()) t.height = scaler->referenceResolution().y;
    return t;
}

// The wait at the start, the scene's effect id and its life.
Sequence Begin(BaseScene* scene, float duration) {
    Sequence seq = Sequence::Create();
    // The wait goes in first, so whatever is appended afterwards starts only when it is over.
    seq.AppendInterval(duration).SetId(scene->EffectId()).LinkTo(scene);
    return seq;
}

// The completion; an "Out" effect then hides the scene, unless a later
// effect has started on it (a scene shown again must stay shown).
void Finish(Sequence& seq, BaseScene* scene, SceneEffects::Action callAction, bool hides) {
    // A handle instead of the raw pointer, because the scene may be gone by the time the sequence
    // ends or after callAction has run.
    engine::Handle<BaseScene> self(scene);
    const std::uint64_t serial = scene->EffectSerial();
    seq.OnComplete([self, serial, hides, callAction = std::move(callAction)] {
        // The callback runs before the serial is compared, so an effect it starts on this scene
        // also prevents the hiding.
        if (callAction) callAction();
        BaseScene* s = self.get();
        if (hides && s && s->EffectSerial() == serial) s->gameObject()->SetActive(false);
    });
}

// A scene without a canvas root still takes the effect's time.
bool Lacks(const Targets& t, Sequence& seq, float length, bool needsRoot = true) {
    // The group is needed in either case; the root only by effects that move or scale, so a pure
    // fade passes false for needsRoot.
    if (t.group && (t.root || !needsRoot)) return false;
    seq.AppendInterval(length);
    return true;
}

}  // namespace

void SceneEffects::DelayEffect(BaseScene* baseScene, float duration, Action callAction) {
    if (!baseScene) return;
    Sequence seq = Begin(baseScene, duration + 0.02f);
    Finish(seq, baseScene, std::move(callAction), false);
}

void SceneEffects::ColorFadeInEffect(BaseScene* baseScene, float duration, Action callAction) {
    if (!baseScene) return;
    Targets t = TargetsOf(baseScene);
    Sequence seq = Begin(baseScene, duration);
    if (!Lacks(t, seq, 0.25f, false)) seq.Append(engine::DOFade(t.group, 1, 0.25f));
    Finish(seq, baseScene, std::move(callAction), false);
}

void SceneEffects::ColorFadeOutEffect(BaseScene* baseScene, float duration, Action callAction) {
    if (!baseScene) return;
    Targets t = TargetsOf(baseScene);
    Sequence seq = Begin(baseScene, duration);
    if (!Lacks(t, seq, 0.25f, false)) seq.Append(engine::DOFade(t.group, 0, 0.25f));
    Finish(seq, baseScene, std::move(callAction), true);
}

void SceneEffects::DownFadeInEffect(BaseScene* baseScene, float duration, Action callAction) {
    if (!baseScene) return;
    Targets t = TargetsOf(baseScene);
    // Only y changes. With H = 1920 the canvas waits at -2220, below its resting place at 0.
    if (t.root) t.root->SetAnchoredPosition({t.root->anchoredPosition().x, -300 - t.height});
    Sequence seq = Begin(baseScene, duration);
    if (!Lacks(t, seq, 0.35f)) {
        // The overshoot is 96 for H = 1920; the two steps of 0.25 and 0.1 s add up to the 0.35 s
        // given to Lacks.
        seq.Append(engine::DOAnchorPosY(t.root, 0.05f * t.height, 0.25f));
        seq.Append(engine::DOAnchorPosY(t.root, 0, 0.1f));
    }
    Finish(seq, baseScene, std::move(callAction), false);
}

void SceneEffects::DownFadeOutEffect(BaseScene* baseScene, float duration, Action callAction) {
    if (!baseScene) return;
    Targets t = TargetsOf(baseScene);
    Sequence seq = Begin(baseScene, duration);
    if (!Lacks(t, seq, 0.35f)) {
        seq.Append(engine::DOAnchorPosY(t.root, 0.05f * t.height, 0.1f));
        // Ends where DownFadeInEffect begins, so the two can follow one another without a jump.
        seq.Append(engine::DOAnchorPosY(t.root, -300 - t.height, 0.25f));
    }
    Finish(seq, baseScene, std::move(callAction), true);
}

void SceneEffects::ScaleFadeInEffect(BaseScene* baseScene, float duration, Action callAction) {
    if (!baseScene) return;
    Targets t = TargetsOf(baseScene);
    // Root and group are checked separately here, since this runs before Lacks decides whether the
    // tweens can be built.
    if (t.root) t.root->SetLocalScale({0.85f, 0.85f, 1});
    if (t.group) t.group->SetAlpha(0);
    Sequence seq = Begin(baseScene, duration);
    if (!Lacks(t, seq, 0.45f)) {
        // Joined tweens run side by side and the step lasts as long as its longest, 0.3 s. The
        // next step takes 0.15 s, which makes 0.45 s. Height lags width by 0.05 s in both steps.
        seq.Append(engine::DOScaleX(t.root, 1.1f, 0.25f))
            .Join(engine::DOScaleY(t.root, 1.1f, 0.3f))
            .Join(engine::DOFade(t.group, 1, 0.2f));
        seq.Append(engine::DOScaleX(t.root, 1, 0.1f)).Join(engine::DOScaleY(t.root, 1, 0.15f));
    }
    Finish(seq, baseScene, std::move(callAction), false);
}

void SceneEffects::ScaleFadeOutEffect(BaseScene* baseScene, float duration, Action callAction) {
    if (!baseScene) return;
    Targets t = TargetsOf(baseScene);
    Sequence seq = Begin(baseScene, duration);
    if (!Lacks(t, seq, 0.4f)) {
        // The steps last 0.15 and 0.25 s, again by their longest tween, which gives the 0.4 s
        // passed to Lacks.
        seq.Append(engine::DOScaleX(t.root, 1.1f, 0.1f)).Join(engine::DOScaleY(t.root, 1.1f, 0.15f));
        seq.Append(engine::DOScaleX(t.root, 0.85f, 0.2f))
            .Join(engine::DOScaleY(t.root, 0.85f, 0.25f))
            .Join(engine::DOFade(t.group, 0, 0.2f));
    }
    Finish(seq, baseScene, std::move(callAction), true);
}

}  // namespace Tarnwick::ScenesManager
