/*
 * Component's accessors and coroutine calls forward to the owning GameObject and its World. They
 * need gameObject_, which is null until the object attaches the component, so a constructor cannot
 * use them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }

RectTransform* Component::rectTransform() const { return gameObject_->rectTransform(); }

const std::string& Component::name() const { return gameObject_->name(); }

World& Component::world() const { return gameObject_->world(); }

std::string Component::TypeName() const {
    // Looks up the dynamic type through typeid, so a call through a base pointer still finds the
    // concrete name.
    const ComponentRegistry::Entry* entry = ComponentRegistry::Global().Find(*this);
    return entry ? entry->name : std::string();
}

bool Component::IsDestroying() const { return destroying_ || gameObject_->IsDestroying(); }

void Component::SetEnabled(bool enabled) {
    if (isTransform_ || enabled_ == enabled) return;
    // Stored before the refresh, which reads it to choose between OnEnable and OnDisable; on an
    // inactive object neither runs.
    enabled_ = enabled;
    gameObject_->RefreshComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || IsDestroying()) {
        Log::Warning("routine not started: '" + name() + "' is inactive");
        // The unstarted frame is destroyed with the `routine` parameter, and the caller gets a
        // handle with id 0, which tests false.
        return {};
    }
    return world().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { world().routines().Stop(handle); }

void Component::StopAllCoroutines() { world().routines().StopAll(this); }

}  // namespace engine
