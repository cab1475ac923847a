#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/routine/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Clock;
class Transform;

// Where engine systems hook into the frame.
enum class FramePhase { Input, Tweens, Layout, Render };

// Owns every object and runs the frame:
//   input, Start + Update, routines, tweens, LateUpdate, end-of-frame routines,
//   deferred destroys, layout, render.
// The newest World is the current one; game code reaches it implicitly.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // One frame; dt is unscaled seconds.
    void Step(double dt);
    // realtimeSinceStartup follows this clock when set (the app's system clock).
    void SetRealtimeClock(const Clock* clock) { realtimeClock_ = clock; }

    GameObject* CreateGameObject(std::string name, bool rect = false);
    void Destroy(Object* object);
    void Destroy(Object* object, float delaySeconds);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // Destroys (at the end of the frame) every root not kept across loads.
    void UnloadScene();

    const std::vector<Transform*>& RootTransforms() const { return roots_; }
    std::vector<Transform*>& MutableRootTransforms() { return roots_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    GameObject* FindGameObject(std::string_view name) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& go : objects_) {
            if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
            if (auto* c = go->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& go : objects_) {
            if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (T* c : go->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }

    using PhaseToken = std::uint64_t;
    PhaseToken AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(PhaseToken token);

    // One instance of an engine service per World, made on first use with T(World&).
    template <typename T>
    T& Service() {
        for (auto& [type, ptr] : services_)
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(ptr.get());
        auto created = std::make_shared<T>(*this);
        T& ref = *created;
        services_.emplace_back(std::type_index(typeid(T)), std::move(created));
        return ref;
    }
    template <typename T>
    T* FindService() const {
        for (auto& [type, ptr] : services_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(ptr.get());
        return nullptr;
    }

    RoutineScheduler& routines() { return routines_; }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

private:
    friend class GameObject;
    friend class Transform;

    void AddRoot(Transform* t) { roots_.push_back(t); }
    void RemoveRoot(Transform* t);
    void RegisterBehaviour(Component* c);
    void UnregisterBehaviour(Component* c);
    void QueueStart(Component* c) { pendingStart_.emplace_back(c); }

    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void ProcessDelayedDestroys();
    void FlushDestroys();
    void TearDown(GameObject* go);
    bool InTearDown(const Object* object) const;
    void DeleteTree(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CompactBehaviours();
    template <typename F>
    void ForEachLiveBehaviour(F&& f);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> behaviours_;
    bool behavioursHaveGaps_ = false;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Object>> pendingDestroy_;
    std::vector<const GameObject*> inTearDown_;  // objects whose teardown hooks are running
    std::vector<std::pair<Handle<Object>, double>> delayedDestroy_;
    struct PhaseHandler {
        PhaseToken token;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<PhaseHandler> phaseHandlers_;
    PhaseToken nextPhaseToken_ = 0;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    RoutineScheduler routines_;
    const Clock* realtimeClock_ = nullptr;
    World* previous_ = nullptr;
    bool tearingDown_ = false;
    int inActivationHooks_ = 0;  // Awake/OnEnable/OnDisable being called
};

}  // namespace engine
