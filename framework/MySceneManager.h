#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/BaseScene.h"
#include "framework/DelayBehaviour.h"
#include "framework/SceneEffect.h"

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace Tarnwick::ScenesManager {

// A layered stack of screens: back (order 0), default (1) and front (2), each
// on an object of its own under "_Scene_Manager". A navigation closes the
// stack's scenes and opens one; a popup opens over the top scene, which hides.
// Scene i (from 0, bottom first) of the stack of order o draws at
// 300 * (i + 1) + 2500 * o; the shared dim layer follows every change.
class MySceneManager : public Helpers::DelayBehaviour {
public:
    static constexpr float kGrayColor = 0.8f;

    // The stack of `order`, made (with the root object) on first use.
    static MySceneManager* Get(int order, const std::string& name);
    static MySceneManager* GetBack() { return Get(0, "back"); }
    static MySceneManager* GetDefault() { return Get(1, "default"); }
    static MySceneManager* GetFront() { return Get(2, "front"); }

    // Each opening returns the scene, or null (with a log line) when the
    // template is missing. A template without a T gets one added.
    template <typename T>
    T* Navigation(const std::string& name, SceneEffect _openEffect = {}, SceneEffect _closeEffect = {}) {
        return Navigation<T>(InstantiateScene(name), std::move(_openEffect), std::move(_closeEffect), kGrayColor);
    }
    template <typename T>
    T* Navigation(engine::GameObject* sceneObject, SceneEffect _openEffect, SceneEffect _closeEffect,
                  float grayColor) {
        if (!sceneObject) return nullptr;
        Clear(_closeEffect);
        return ShowNewScene<T>(sceneObject, 0, grayColor, std::move(_openEffect), std::move(_closeEffect));
    }
    template <typename T>
    T* Popup(const std::string& name, SceneEffect _openEffect = {}, SceneEffect _hideEffect = {},
             SceneEffect _hideEffectInBase = {}, float grayColor = kGrayColor) {
        return Popup<T>(InstantiateScene(name), std::move(_openEffect), std::move(_hideEffect),
                        std::move(_hideEffectInBase), grayColor);
    }
    template <typename T>
    T* Popup(engine::GameObject* sceneObject, SceneEffect _openEffect, SceneEffect _hideEffect,
             SceneEffect _hideEffectInBase, float grayColor) {
        return static_cast<T*>(PopupScene(sceneObject, SceneOf<T>, std::move(_openEffect), std::move(_hideEffect),
                                          std::move(_hideEffectInBase), grayColor));
    }
    template <typename T>
    T* ShowNewScene(engine::GameObject* asset, float duration, float grayColor, SceneEffect _openEffect,
                    SceneEffect _closeEffect) {
        return static_cast<T*>(
            ShowScene(asset, SceneOf<T>, duration, grayColor, std::move(_openEffect), std::move(_closeEffect)));
    }

    // Closes the top scene; the one under it shows again.
    void Close(SceneEffect _closeEffect = {}, SceneEffect _showEffect = {}, SceneEffect _showEffectInBase = {},
               float grayColor = kGrayColor);
    // False when the scene is not on this stack.
    bool Close(BaseScene* baseScene, SceneEffect _closeEffect = {}, SceneEffect _showEffect = {},
               SceneEffect _showEffectInBase = {});
    // The first scene whose exact type is T; false when there is none.
    template <typename T>
    bool Close(SceneEffect _closeEffect = {}, SceneEffect _showEffect = {}, SceneEffect _showEffectInBase = {}) {
        return Close(FirstOfType(typeid(T)), std::move(_closeEffect), std::move(_showEffect),
                     std::move(_showEffectInBase));
    }
    // Every scene closes (bottom first) and is destroyed when its effect ends.
    void Clear(SceneEffect _closeEffect = {});
    // Plays the hiding effect on a scene of this stack; it stays on the stack.
    void Hiding(BaseScene* baseScene, SceneEffect _closeEffect = {});

    // Parks every scene above the bottom one but baseScene, then closes
    // baseScene; StayNormalScene puts the parked scenes back on top.
    void StayDownScene(BaseScene* baseScene, SceneEffect _closeEffect = {});
    void StayNormalScene(SceneEffect _showEffect = {});

    BaseScene* GetTopScene() const;
    BaseScene* GetDownScene() const;
    int SceneCount() const { return static_cast<int>(Live(scenes).size()); }
    int Count() const { return SceneCount(); }
    // Bottom first.
    std::vector<BaseScene*> GetScenes() const { return Live(scenes); }
    // Every scene made and not yet destroyed, closing ones included.
    std::vector<BaseScene*> GetScenesInHierarchy() const { return Live(alls); }

    // Gives each scene its sorting order, then places the dim layer.
    void UpdateLayer(float grayColor);

    // The back key: false on an empty stack (the next stack gets it); taken
    // without effect while the top scene's input is off; else the top
    // scene's back action runs.
    bool OnEscape();

    int orderLayer = 0;

    void Start() override;
    // Drops scenes destroyed by others (their completions never ran) and
    // renumbers, so no dead scene keeps the dim layer up.
    void Update() override;

private:
    using SceneGetter = BaseScene* (*)(engine::GameObject*);
    using Scenes = std::vector<engine::Handle<BaseScene>>;

    template <typename T>
    static BaseScene* SceneOf(engine::GameObject* object) {
        if (T* held = object->GetComponent<T>()) return held;
        return object->AddComponent<T>();
    }
    static engine::GameObject* InstantiateScene(const std::string& name);
    static std::vector<BaseScene*> Live(const Scenes& list);

    BaseScene* ShowScene(engine::GameObject* asset, SceneGetter get, float duration, float grayColor,
                         SceneEffect _openEffect, SceneEffect _closeEffect);
    BaseScene* PopupScene(engine::GameObject* sceneObject, SceneGetter get, SceneEffect _openEffect,
                          SceneEffect _hideEffect, SceneEffect _hideEffectInBase, float grayColor);
    BaseScene* FirstOfType(const std::type_info& type) const;
    // Plays the close effect; at its end the scene is destroyed, leaves
    // `alls`, and `after` runs on the stack.
    void CloseScene(BaseScene* scene, const SceneEffect& _closeEffect, std::function<void(MySceneManager&)> after);
    void ShowAgain(BaseScene* scene, const SceneEffect& _showEffect, const SceneEffect& _showEffectInBase);
    int ActiveScenesBelow() const;
    static void PlaceDimLayer(float grayColor);

    Scenes scenes;
    Scenes alls;
    Scenes hidings;

    static inline engine::Handle<engine::GameObject> root;
    static inline std::map<int, engine::Handle<MySceneManager>> managers;
};

}  // namespace Tarnwick::ScenesManager
