/*
 * Owns the game objects and drives them frame by frame. Step advances time, then runs starts,
 * updates, routines and phase handlers in a fixed order, with destruction between the late updates
 * and layout. Destroy only marks and queues; FlushDestroys later runs the hooks through TearDown
 * and frees memory through DeleteTree, while DestroyImmediate does both at once where that is
 * possible. Since hooks may create, destroy or move things, the loops that call them use indexes,
 * tokens or handles rather than iterators held across a call.
 */
#include "engine/scene/World.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/core/VisualChanges.h"

#include <algorithm>

namespace engine {
namespace {

World* g_current = nullptr;

}  // namespace

// Worlds nest: the newest is current and its destructor brings back the one before, so they must
// be destroyed in reverse order of creation.
World::World() : previous_(g_current) {
    g_current = this;
    Time::Reset();
}

World::~World() {
    tearingDown_ = true;
    // Hooks first (they may still use services), then routines, then services.
    while (!roots_.empty()) {
        // Taken from roots_ afresh each turn, so a root created by a teardown hook is torn down as
        // well.
        GameObject* go = roots_.back()->gameObject();
        TearDown(go);
        DeleteTree(go);
    }
    routines_.StopEverything();
    while (!services_.empty()) services_.pop_back();
    g_current = previous_;
}

World& World::Current() {
    if (!g_current) {
        Log::Error("no World exists");
        std::terminate();
    }
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

GameObject* World::CreateGameObject(std::string name, bool rect) {
    std::unique_ptr<GameObject> go(new GameObject(*this, std::move(name), rect));
    GameObject* raw = go.get();
    // The object's place in objects_, taken before the push; DeleteTree uses it to remove the
    // object without a search.
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(go));
    roots_.push_back(raw->transform());
    raw->RefreshActive(true);
    return raw;
}

// With several matches the first in objects_ wins, which need not be the oldest, because
// DeleteTree moves the last object into a freed place.
GameObject* World::FindGameObject(std::string_view name) const {
    for (auto& go : objects_)
        if (!go->IsDestroying() && go->activeInHierarchy() && go->name() == name) return go.get();
    return nullptr;
}

void World::RemoveRoot(Transform* t) {
    auto it = std::find(roots_.begin(), roots_.end(), t);
    if (it != roots_.end()) roots_.erase(it);
}

void World::RegisterBehaviour(Component* c) {
    c->behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(c);
}

// Leaves a null in place of the entry, since an update loop may be walking the list and erasing
// would shift later behaviours past their turn. An index that does not hold this component is
// ignored, so a repeated call does no harm.
void World::UnregisterBehaviour(Component* c) {
    if (c->behaviourIndex_ < behaviours_.size() && behaviours_[c->behaviourIndex_] == c) {
        behaviours_[c->behaviourIndex_] = nullptr;
        behavioursHaveGaps_ = true;
    }
}

// Moves entries, so it must not run inside a loop over behaviours_; Step calls it once the updates
// and destroys are over.
void World::CompactBehaviours() {
    if (!behavioursHaveGaps_) return;
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourIndex_ = i;
    behavioursHaveGaps_ = false;
}

// ---- frame -----------------------------------------------------------------

void World::Step(double dt) {
    if (dt < 0) dt = 0;
    auto& t = Time::Mutable();
    t.unscaledDeltaTime = dt;
    // With dt 0.02 and timeScale 0.5, time moves on by 0.01 and unscaledTime by 0.02. At timeScale
    // 0 the phases and updates still run, with a deltaTime of 0.
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    t.realtime = realtimeClock_ ? realtimeClock_->Now() : t.realtime + dt;
    ++t.frameCount;

    RunPhase(FramePhase::Input);
    RunStarts();
    RunUpdates(false);
    routines_.Tick(false);
    RunPhase(FramePhase::Tweens);
    RunUpdates(true);
    routines_.Tick(true);
    // Delays that ran out are queued just before the flush, so they go in this same frame. Layout
    // and Render follow and no longer meet the deleted objects.
    ProcessDelayedDestroys();
    FlushDestroys();
    CompactBehaviours();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Render);
}

void World::RunPhase(FramePhase phase) {
    // Tokens taken now: handlers added meanwhile wait a frame, and one
    // removing itself (or another) shifts nobody past their turn.
    std::vector<PhaseToken> tokens;
    for (const PhaseHandler& h : phaseHandlers_)
        if (h.phase == phase && h.fn) tokens.push_back(h.token);
    for (PhaseToken token : tokens) {
        // Looked up again for each token, because a handler may add or remove entries and so
        // invalidate any iterator or reference into phaseHandlers_.
        auto it = std::find_if(phaseHandlers_.begin(), phaseHandlers_.end(),
                               [token](const PhaseHandler& h) { return h.token == token; });
        if (it == phaseHandlers_.end()) continue;  // removed meanwhile
        auto fn = it->fn;  // a handler may remove itself
        fn();
    }
}

World::PhaseToken World::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    PhaseToken token = ++nextPhaseToken_;
    phaseHandlers_.push_back({token, phase, std::move(handler)});
    return token;
}

void World::RemovePhaseHandler(PhaseToken token) {
    std::erase_if(phaseHandlers_, [token](const PhaseHandler& h) { return h.token == token; });
}

void World::RunStarts() {
    // Start may create components that start in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        // A disabled component is passed over but stays in the list, so its Start runs in the
        // first pass that finds it enabled.
        if (!c || c->started_ || !c->effectivelyEnabled_ || c->IsDestroying()) continue;
        // Set before the call, so that a nested pass could not start it twice.
        c->started_ = true;
        c->Start();
    }
    std::erase_if(pendingStart_, [](const Handle<Component>& h) {
        Component* c = h.get();
        return !c || c->started_;
    });
}

// The count is fixed first, so behaviours registered during the pass wait for the next one. One
// created in Update also misses this frame's LateUpdate, as it has not started yet.
void World::RunUpdates(bool late) {
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (!c || !c->started_ || !c->effectivelyEnabled_ || c->IsDestroying()) continue;
        if (late) c->LateUpdate();
        else c->Update();
    }
}

template <typename F>
void World::ForEachLiveBehaviour(F&& f) {
    // Unlike RunUpdates this does not ask for started_, so these messages can reach a component
    // before its Start.
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->effectivelyEnabled_ && !c->IsDestroying()) f(*c);
    }
}

void World::SendApplicationPause(bool paused) {
    ForEachLiveBehaviour([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachLiveBehaviour([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    ForEachLiveBehaviour([](Component& c) { c.OnApplicationQuit(); });
}

// ---- destruction ---------------------------------------------------------------

void World::Destroy(Object* object) {
    if (!object) return;
    VisualChanges::Mark();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        pendingDestroy_.emplace_back(go);
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            // Marked at once for the whole subtree: IsAlive turns false and updates stop now,
            // although the hooks and the freeing wait for the flush.
            g->destroying_ = true;
            for (auto& comp : g->components_) routines_.StopAll(comp.get());
            for (Transform* c : g->transform()->children()) stack.push_back(c->gameObject());
            // Each one queued, after the root (whose teardown takes the
            // children along): a child moved out before the frame ends still goes.
            if (g != go) pendingDestroy_.emplace_back(g);
        }
        return;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->isTransform_) {
            Log::Error("a Transform cannot be destroyed on its own; destroy its GameObject");
            return;
        }
        if (c->destroying_) return;
        c->destroying_ = true;
        routines_.StopAll(c);
    } else {
        return;
    }
    // Only components get here; game objects were queued above.
    pendingDestroy_.emplace_back(object);
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // Kept as a handle, so an object destroyed by other means before its time resolves to null and
    // is then ignored.
    delayedDestroy_.emplace_back(Handle<Object>(object), Time::timeAsDouble() + delaySeconds);
}

void World::ProcessDelayedDestroys() {
    double now = Time::timeAsDouble();
    for (std::size_t i = 0; i < delayedDestroy_.size();) {
        // The small margin keeps rounding in the summed time from putting the destroy off by a
        // frame. After an erase the index stays, as the next entry has moved into its place.
        if (delayedDestroy_[i].second <= now + 1e-9) {
            Object* o = delayedDestroy_[i].first.get();
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
            Destroy(o);
        } else {
            ++i;
        }
    }
}

void World::FlushDestroys() {
    if (!pendingDestroy_.empty()) VisualChanges::Mark();
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!pendingDestroy_.empty()) {
        // The batch is taken out first because hooks append to pendingDestroy_, which would upset
        // a loop running over it.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& h : batch) {
            Object* o = h.get();
            // Gone already, for instance a child deleted together with its queued parent.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                TearDown(go);
                DeleteTree(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    // Asked from a hook of its object's teardown (or an ancestor's): that
    // teardown is walking it and deletes it when done.
    if (InTearDown(object)) return;
    // From Awake/OnEnable/OnDisable the caller's loops still walk the object:
    // it goes at the end of the frame instead.
    if (inActivationHooks_ > 0) {
        Destroy(object);
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Marks the subtree and stops its routines before the first hook runs. The entries it
        // queues resolve to null at the next flush, since the objects are deleted right here.
        Destroy(go);
        TearDown(go);
        DeleteTree(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->isTransform_) return;
        c->destroying_ = true;
        DestroyComponentNow(c);
    }
}

// Climbs from the object, or from a component's owner, and looks for any node whose teardown is in
// progress.
bool World::InTearDown(const Object* object) const {
    if (inTearDown_.empty()) return false;
    const GameObject* go = dynamic_cast<const GameObject*>(object);
    if (auto* c = dynamic_cast<const Component*>(object)) go = c->gameObject();
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (std::find(inTearDown_.begin(), inTearDown_.end(), t->gameObject()) != inTearDown_.end()) return true;
    return false;
}

// Runs the hooks without freeing anything. The object's own OnDisable calls come first, then the
// whole teardown of its children, then its own OnDestroy calls, so a parent's OnDestroy finds its
// children finished but still in memory.
void World::TearDown(GameObject* go) {
    inTearDown_.push_back(go);
    go->destroying_ = true;
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->isTransform_) continue;
        c->destroying_ = true;
        if (c->effectivelyEnabled_) {
            // Cleared before the hook, as awoken_ is below, so a second teardown of the same
            // component does not repeat the call.
            c->effectivelyEnabled_ = false;
            c->OnDisable();
        }
        routines_.StopAll(c);
    }
    for (int i = 0; i < go->transform()->childCount(); ++i) TearDown(go->transform()->GetChild(i)->gameObject());
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        // A component that never woke gets no OnDestroy.
        if (c->isTransform_ || !c->awoken_) continue;
        c->awoken_ = false;
        c->OnDestroy();
    }
    inTearDown_.pop_back();
}

// Frees the children first, from the back, each one unlinking itself from this node. The links are
// cut directly rather than through SetParent, so no hierarchy hooks run on objects that are
// already torn down.
void World::DeleteTree(GameObject* go) {
    Transform* t = go->transform();
    while (t->childCount() > 0) DeleteTree(t->children().back()->gameObject());
    if (Transform* p = t->parent()) {
        p->RemoveChild(t);
        t->parent_ = nullptr;
    } else {
        RemoveRoot(t);
    }
    for (auto& c : go->components_) {
        UnregisterBehaviour(c.get());
        routines_.StopAll(c.get());
    }
    std::size_t index = go->worldIndex_;
    if (index < objects_.size() && objects_[index].get() == go) {
        // Removes without shifting: deleting a from [a, b, c] gives [c, b], and c takes index 0.
        // The moved object's worldIndex_ must be updated or its own deletion would miss it.
        std::swap(objects_[index], objects_.back());
        objects_[index]->worldIndex_ = index;
        objects_.pop_back();  // frees the object and its components
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    // Its hooks may destroy its object at once, and the component with it.
    Handle<Component> alive(c);
    if (c->effectivelyEnabled_) {
        c->effectivelyEnabled_ = false;
        c->OnDisable();
        if (!alive) return;
    }
    routines_.StopAll(c);
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
        if (!alive) return;
    }
    // The list must drop the pointer before RemoveComponent takes the component from its object.
    // The owner is still there, because it could not have been freed without the component.
    UnregisterBehaviour(c);
    go->RemoveComponent(c);
}

// The mark goes on the root, the only level UnloadScene looks at, so the whole tree around the
// object is kept. The object must not be null.
void World::DontDestroyOnLoad(GameObject* object) {
    Transform* root = object->transform()->root();
    root->gameObject()->persistent_ = true;
}

// Only queues the roots without the mark; their hooks run at the next flush, so they still exist
// when this returns.
void World::UnloadScene() {
    std::vector<Transform*> roots = roots_;
    for (Transform* r : roots)
        if (!r->gameObject()->persistent_) Destroy(r->gameObject());
}

}  // namespace engine
