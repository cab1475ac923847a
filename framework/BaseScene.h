#pragma once
#include "engine/core/Lifeline.h"
#include "framework/DelayBehaviour.h"
#include "framework/SceneEffect.h"
#include "framework/SceneEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::UI::UIs {
class UICanvas;
}

namespace Tarnwick::ScenesManager {

// The base of every screen: its canvases (sorted by the scene stacks), its
// state text and the event telling listeners of each change, input locks by
// key, its back action, and PlayEffect, which runs a transition between two
// states with input locked and the back key busy.
//
// Life cycle: Opening -> Opened -> Hiding -> Hided -> Showing -> Showed ->
// ... -> Closing -> Closed. A scene is usable while Opened or Showed.
class BaseScene : public Helpers::DelayBehaviour {
public:
    using Listener = std::function<void(const std::string& state, BaseScene* scene)>;
    using Token = SceneEvent::Token;

    static constexpr const char* Opening = "Opening";
    static constexpr const char* Opened = "Opened";
    static constexpr const char* Closing = "Closing";
    static constexpr const char* Closed = "Closed";
    static constexpr const char* Hiding = "Hiding";
    static constexpr const char* Hided = "Hided";
    static constexpr const char* Showing = "Showing";
    static constexpr const char* Showed = "Showed";

    // The main canvas; when unset, the first one among the object's children
    // is taken (and kept) by any operation that needs it.
    engine::Handle<Tarnwick::UI::UIs::UICanvas> UICanvas;
    // An optional canvas drawn 30 sorting orders below the main one.
    engine::Handle<Tarnwick::UI::UIs::UICanvas> BackgroundCanvasUI;
    bool IsPopScene = false;
    // The input-lock keys held on this scene.
    std::vector<std::string> raycasters;
    std::string SceneState;
    std::function<void()> OnEscClick;
    SceneEvent events;
    // Seconds of unscaled time since the scene was created.
    double TimeSinceSceneLoad = 0;

    // Ends the scene's running effect first, completing it (its keys are
    // released, its state set, its completion called); then holds the busy
    // key and a lock key, moves to doingEvent, and runs the effect (or the
    // scene's own hook, or the delay effect when effect is empty); at its end
    // releases both keys, moves to sceneState and calls callAction.
    virtual void PlayEffect(const SceneEffect& effect, float duration, const std::string& doingEvent,
                            const std::string& sceneState, bool showing, std::function<void()> callAction);
    // A screen that animates its own opening returns true and calls
    // callAction when done, after waiting duration seconds first.
    virtual bool CustomizeOpenEffect(std::function<void()> callAction, float duration) { return false; }
    // The same for hiding and closing.
    virtual bool CustomizeCloseEffect(std::function<void()> callAction, float duration) { return false; }

    // UICanvas, looked up among the children when unset (null when none).
    Tarnwick::UI::UIs::UICanvas* MainCanvas();

    void UpdateLayer(int layer);
    // The main canvas's sorting order; -1 without a canvas.
    int GetLayer();
    void SetGraphicRaycaster(bool raycaster);
    // A new lock key (a GUID text), held until deleted; input is off meanwhile.
    void AppendGraphicRaycaster(std::string& raycaster);
    // Input comes back on only when no key is left; a key not held changes nothing.
    void DeleteGraphicRaycaster(const std::string& raycaster);
    void ClearGraphicRaycasters();
    // Whether the main canvas takes input; without a canvas, whether no lock is held.
    bool GetGraphicRaycaster();

    void SetSceneState(const std::string& sceneState);
    void EventInvoke(const std::string& key);
    bool Available() const { return SceneState == Opened || SceneState == Showed; }

    Token AddListener(Listener callAction) { return events.Add(std::move(callAction)); }
    // Bound to the owner whose `this` the listener captures.
    Token AddListener(engine::Lifeline owner, Listener callAction) {
        return events.Add(owner, std::move(callAction));
    }
    void RemoveListener(Token token) { events.Remove(token); }
    void RemoveAllListeners() { events.RemoveAll(); }

    // The id of every effect sequence on this scene (screens' own included),
    // by which the next PlayEffect ends it: "______effect_{id}".
    std::string EffectId() const;
    // The back-key busy key held while an effect runs: "{id}_Scene_Effect".
    std::string EffectBusyKey() const;
    // Counts PlayEffect calls. An effect that hides the scene at its end does
    // so only while no later effect has started.
    std::uint64_t EffectSerial() const { return effectSerial_; }

    void Update() override;

protected:
    // A press of the button at path (below this screen) closes it on the
    // default stack with the down fade; a path without a button is skipped.
    void CloseOnClick(std::string_view path);
    // Releases the busy key and the lock keys, whose completion a destroyed
    // scene never runs. A derived OnDestroy calls this one.
    void OnDestroy() override;

private:
    void EndRunningEffect();

    std::uint64_t effectSerial_ = 0;
    // The completion of the effect now running and its run-once flag; empty once it has run.
    std::function<void()> pendingCompletion_;
    std::shared_ptr<bool> pendingDone_;
};

}  // namespace Tarnwick::ScenesManager
