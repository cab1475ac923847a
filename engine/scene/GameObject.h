/*
 * A GameObject owns its components and decides when their activation hooks run. Adding a
 * component, switching the object on or off and enabling a component all end in RefreshComponent,
 * which compares the wanted state with the last one and calls hooks on a difference. Activity
 * flows down the transform tree: an object is active in the hierarchy only if it and its ancestors
 * are switched on.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;
class RectTransform;
class World;

class GameObject final : public Object {
public:
    // Created in the current World, as a root, active.
    static GameObject* Create(std::string name = "GameObject");
    // The same with a RectTransform, for UI nodes.
    static GameObject* CreateUI(std::string name = "GameObject");
    // Finds an active object by name among all objects.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Under an inactive parent, SetActive(true) changes activeSelf_ but activeInHierarchy_ stays
    // false, so no OnEnable follows until the parent is active.
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool IsDestroying() const { return destroying_; }
    bool IsPersistent() const { return persistent_; }

    // On an active object Awake runs, and OnEnable if the component is enabled, before this
    // returns; values the caller sets on the result come too late for those hooks.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    // Matches by dynamic_cast, so T may be a base class. The first match in attachment order wins,
    // whether enabled or not.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Adding a component may reallocate this vector and break iterators over it, so loops that run
    // hooks go by index. The components themselves do not move.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    GameObject(World& world, std::string name, bool rect);
    // Takes ownership and sets gameObject_ before any hook can run. On an object being destroyed
    // the component is only stored and marked as destroying, with no hooks.
    void Attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy for this subtree and runs the hooks.
    void RefreshActive(bool parentActive);
    // Awake runs before the enabled state is worked out, so a component that disables itself in
    // Awake gets no OnEnable. A disabled component on an active object is still awoken.
    void RefreshComponent(Component& c);
    // Frees the component without calling hooks; a pointer not in the list is ignored.
    void RemoveComponent(Component* c);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    // Not owning: the constructor stores the transform itself as the first element of components_.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so the first RefreshActive(true) counts as a
    // change and runs the hooks.
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool persistent_ = false;
    std::size_t worldIndex_ = 0;
};

}  // namespace engine

#include "engine/scene/GameObject.inl"
