#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class RectTransform;
class World;

// A behaviour attached to a GameObject. The World calls the hooks:
// Awake once when the object first becomes active, OnEnable/OnDisable as the
// component's effective state changes, Start before its first Update,
// OnDestroy once if Awake ran.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    RectTransform* rectTransform() const;
    const std::string& name() const;
    World& world() const;

    // Transforms cannot be disabled.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return effectivelyEnabled_; }
    bool IsDestroying() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Routines run until they end, are stopped, or the object goes inactive or
    // is destroyed. The routine runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // The name the concrete type is registered under in the ComponentRegistry;
    // empty when it is not registered.
    std::string TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    // Layout notifications for UI components.
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool effectivelyEnabled_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool isTransform_ = false;
    std::size_t behaviourIndex_ = static_cast<std::size_t>(-1);
};

using MonoBehaviour = Component;
using Behaviour = Component;

}  // namespace engine
