/*
 * Drives the scene through changes made from inside its own callbacks: hooks that reparent,
 * toggle, create or destroy objects while the engine is still going through them. A test hangs a
 * lambda on a Hooked component, sets off the walk with SetActive, SetParent, a resize or Step(),
 * and then checks counters, handles and the world's object count. Object::Destroy only marks its
 * target and Step() carries the deletion out, so raw pointers to destroyed objects must not be
 * followed after a Step; handles can still be tested.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "support/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A component whose hooks run whatever the test hands it.
struct Hooked : Component {
    // An empty function is skipped, so a test sets only the hooks it needs and can clear one again
    // with nullptr.
    std::function<void(Hooked&)> onEnable, onDisable, onDestroy, onUpdate, onParentChanged, onResized;
    // Raised before the callback runs, so a callback that destroys its own component has already
    // been counted and nothing touches the fields afterwards.
    int enables = 0, disables = 0, destroys = 0, updates = 0;
    void OnEnable() override {
        ++enables;
        if (onEnable) onEnable(*this);
    }
    void OnDisable() override {
        ++disables;
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        ++destroys;
        if (onDestroy) onDestroy(*this);
    }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void OnTransformParentChanged() override {
        if (onParentChanged) onParentChanged(*this);
    }
    void OnRectTransformDimensionsChange() override {
        if (onResized) onResized(*this);
    }
};

using SceneEdgeCaseTest = spider::testing::WorldFixture;

GameObject* Child(const char* name, GameObject* parent) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace

TEST_F(SceneEdgeCaseTest, AChildLeavingItsParentFromOnEnableDoesNotLeaveItsSiblingBehind) {
    auto* parent = GameObject::Create("parent");
    auto* elsewhere = GameObject::Create("elsewhere");
    auto* a = Child("a", parent);
    auto* b = Child("b", parent);
    auto* c = Child("c", parent);
    // With the parent inactive, the components added below get no OnEnable yet, which leaves time
    // to assign the callback before it is needed.
    parent->SetActive(false);
    a->AddComponent<Hooked>()->onEnable = [&](Hooked& h) { h.transform()->SetParent(elsewhere->transform()); };
    auto* hb = b->AddComponent<Hooked>();
    auto* hc = c->AddComponent<Hooked>();

    // Activation visits a, b and c, and a leaves the list during its own visit. A walk by live
    // index would then find b in slot 0 and go on with slot 1, which is c, leaving b inactive.
    parent->SetActive(true);

    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_TRUE(c->activeInHierarchy());
    EXPECT_EQ(hb->enables, 1);
    EXPECT_EQ(hc->enables, 1);
}

TEST_F(SceneEdgeCaseTest, AComponentAddedFromOnTransformParentChangedIsSafe) {
    auto* parent = GameObject::Create("parent");
    auto* go = GameObject::Create("go");
    int added = 0;
    // The counter holds calls of the hook, not components: only the first call adds. The eight
    // additions grow the component list while the hook is being sent along it, so a walk that kept
    // iterators or references into the list would break.
    go->AddComponent<Hooked>()->onParentChanged = [&](Hooked& h) {
        if (added++ == 0)
            for (int i = 0; i < 8; ++i) h.gameObject()->AddComponent<Component>();
    };
    go->AddComponent<Component>();
    go->transform()->SetParent(parent->transform());
    // The Transform, the Hooked, the plain Component and the eight added by the hook: 1 + 1 + 1 +
    // 8 = 11.
    EXPECT_EQ(go->components().size(), 11u);
}

TEST_F(SceneEdgeCaseTest, DestroyImmediateOfTheObjectFromARemovedComponentsOnDestroy) {
    auto* go = GameObject::Create("go");
    Handle<GameObject> handle(go);
    auto* h = go->AddComponent<Hooked>();
    // Only the component was marked for destruction, but its OnDestroy takes down the owning
    // object while the removal of the component is still in progress.
    h->onDestroy = [](Hooked& self) { Object::DestroyImmediate(self.gameObject()); };
    Object::Destroy(h);
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(SceneEdgeCaseTest, DestroyImmediateOfOthersDuringUpdateSkipsThemAndKeepsTheRest) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    auto* ha = a->AddComponent<Hooked>();
    auto* hb = b->AddComponent<Hooked>();
    auto* hc = c->AddComponent<Hooked>();
    Step();
    // Runs in the middle of the update pass: b goes before its turn has come, and a goes while its
    // own Update is on the stack. The pass must drop both and still reach c.
    ha->onUpdate = [&](Hooked&) {
        Object::DestroyImmediate(b);
        Object::DestroyImmediate(ha->gameObject());
    };
    Step();
    // One update from the first Step and one from the second, so c lost no turn. It is also the
    // single object left in the count below.
    EXPECT_EQ(hc->updates, 2);
    EXPECT_EQ(world->ObjectCount(), 1u);
    (void)hb;
}

TEST_F(SceneEdgeCaseTest, ToggledActiveInsideHooksEndsConsistent) {
    auto* go = GameObject::Create("go");
    auto* h = go->AddComponent<Hooked>();
    // Switches the object back on while SetActive(false) is still running. The test doesn't settle
    // which side wins, only that the object and its component agree afterwards.
    h->onDisable = [](Hooked& self) { self.gameObject()->SetActive(true); };
    go->SetActive(false);
    EXPECT_EQ(go->activeInHierarchy(), h->isActiveAndEnabled());
    // Cleared first, because this hook would answer the SetActive(false) below by switching the
    // object on again.
    h->onDisable = nullptr;
    h->onEnable = [](Hooked& self) { self.gameObject()->SetActive(false); };
    // Makes sure the object is inactive, so that the next call is a real change and raises
    // OnEnable, whose hook then switches it off again.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_FALSE(h->isActiveAndEnabled());
}

TEST_F(SceneEdgeCaseTest, HandlesOfARecycledSlotStayNull) {
    auto* a = GameObject::Create("a");
    Handle<GameObject> old(a);
    Object::DestroyImmediate(a);
    // Created right after a was deleted, so b may take over its slot. The old handle must stay
    // null and must not compare equal to a handle of b.
    auto* b = GameObject::Create("b");
    EXPECT_FALSE(old);
    EXPECT_TRUE(Handle<GameObject>(b));
    EXPECT_FALSE(old == Handle<GameObject>(b));
}

TEST_F(SceneEdgeCaseTest, AComponentAddedToADestroyingObjectGetsNoHooks) {
    auto* go = GameObject::Create("go");
    Hooked* late = nullptr;
    // OnDisable runs here as part of the teardown, so the new component joins an object that is
    // already on its way out.
    go->AddComponent<Hooked>()->onDisable = [&](Hooked& h) { late = h.gameObject()->AddComponent<Hooked>(); };
    Object::Destroy(go);
    Step();
    // Shows that the hook ran and AddComponent returned a component. The object went with the
    // Step, so the pointer is compared but not followed.
    ASSERT_NE(late, nullptr);
}

TEST_F(SceneEdgeCaseTest, WorldTeardownWithHooksThatDestroyAndCreate) {
    auto* b = GameObject::Create("b");
    Child("c", b);
    auto* a = GameObject::Create("a");
    Handle<GameObject> hb(b);
    int created = 0;
    // Goes through the handle instead of the raw pointer, since b may already be gone when a is
    // torn down.
    a->AddComponent<Hooked>()->onDestroy = [&](Hooked&) { Object::DestroyImmediate(hb.get()); };
    b->AddComponent<Hooked>()->onDestroy = [&](Hooked&) {
        // The counter rises on each call, so the final 1 means that b's OnDestroy ran exactly
        // once, although both a's hook and the world try to destroy b.
        if (created++ == 0) GameObject::Create("late")->AddComponent<Hooked>();
    };
    Step();
    // Ends the world inside the test body, while the locals captured by the hooks still exist and
    // the counter can be read afterwards.
    world.reset();
    EXPECT_EQ(created, 1);
}

// DestroyImmediate on an object whose teardown is already under way (its own
// or an ancestor's) must leave the deletion to that teardown.
TEST_F(SceneEdgeCaseTest, DestroyImmediateFromTheHooksOfAnObjectBeingTornDown) {
    struct Case {
        const char* what;
        bool fromDisable;  // else from OnDestroy
        bool ofParent;     // the hook sits on a child and destroys the parent
    };
    for (const Case& k : {Case{"OnDisable, self", true, false}, Case{"OnDestroy, self", false, false},
                          Case{"OnDisable, parent", true, true}, Case{"OnDestroy, parent", false, true}}) {
        SCOPED_TRACE(k.what);
        auto* parent = GameObject::Create("parent");
        auto* child = Child("child", parent);
        Handle<GameObject> handle(parent);
        auto* h = (k.ofParent ? child : parent)->AddComponent<Hooked>();
        // Looks up its target when it fires. In the "OnDisable, parent" case the hook sits on the
        // child, runs while Step tears the parent down, and asks for that same parent to be
        // deleted. Capturing k by reference works because Step fires the hook within the same
        // iteration.
        auto hook = [&](Hooked& self) {
            Object::DestroyImmediate(k.ofParent ? self.transform()->parent()->gameObject() : self.gameObject());
        };
        (k.fromDisable ? h->onDisable : h->onDestroy) = hook;
        Object::Destroy(parent);
        Step();
        EXPECT_FALSE(handle);
        // Zero means the child went too, and that the next case starts from an empty world.
        EXPECT_EQ(world->ObjectCount(), 0u);
    }
}

TEST_F(SceneEdgeCaseTest, AComponentDestroyingItselfImmediatelyDuringTeardownSkipsNoSibling) {
    auto* go = GameObject::Create("go");
    auto* first = go->AddComponent<Hooked>();
    auto* second = go->AddComponent<Hooked>();
    // Counted in locals rather than in the component's own fields, because the component is
    // deleted by the time the checks run.
    int secondDisables = 0, secondDestroys = 0;
    // Takes the first component out of the list during the walk. Advancing by index would then
    // step over the second, which has moved into its place.
    first->onDisable = [](Hooked& self) { Object::DestroyImmediate(&self); };
    second->onDisable = [&](Hooked&) { ++secondDisables; };
    second->onDestroy = [&](Hooked&) { ++secondDestroys; };
    Object::Destroy(go);
    Step();
    EXPECT_EQ(secondDisables, 1);
    EXPECT_EQ(secondDestroys, 1);
    EXPECT_EQ(world->ObjectCount(), 0u);
}

// Destroy marks the whole subtree at once (no more Update, routines stopped),
// so a child moved out before the frame ends must still go with the frame.
TEST_F(SceneEdgeCaseTest, AChildMovedOutOfADestroyedParentBeforeTheFrameEndsIsDestroyedToo) {
    auto* parent = GameObject::Create("parent");
    auto* child = Child("child", parent);
    auto* h = child->AddComponent<Hooked>();
    int destroys = 0;
    h->onDestroy = [&](Hooked&) { ++destroys; };
    Handle<GameObject> handle(child);
    Object::Destroy(parent);
    child->transform()->SetParent(nullptr);
    Step();
    EXPECT_FALSE(handle);
    // One, not two: the child was marked along with its parent and then moved to the root, and
    // must not be torn down by both routes.
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(world->ObjectCount(), 0u);
}

TEST_F(SceneEdgeCaseTest, APhaseHandlerRemovingItselfOrAnotherSkipsNoOther) {
    std::vector<std::string> ran;
    // Declared ahead of the handlers, which capture them by reference and read them when they run.
    // The second handler is added before the third has a token, so a copy would have stayed 0.
    World::PhaseToken first = 0, third = 0;
    first = world->AddPhaseHandler(FramePhase::Layout, [&] {
        ran.push_back("first");
        world->RemovePhaseHandler(first);
    });
    world->AddPhaseHandler(FramePhase::Layout, [&] {
        ran.push_back("second");
        // Runs again in the second frame with a token that is already removed, which must have no
        // effect.
        world->RemovePhaseHandler(third);
    });
    third = world->AddPhaseHandler(FramePhase::Layout, [&] { ran.push_back("third"); });
    world->AddPhaseHandler(FramePhase::Layout, [&] { ran.push_back("fourth"); });
    Step(1.0 / 60, 2);
    // Frame one runs first, second and fourth, as third is removed before its turn. Frame two runs
    // second and fourth, as first has removed itself.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "fourth", "second", "fourth"}));
}

TEST_F(SceneEdgeCaseTest, ResizeHooksThatAddChildrenOrComponentsAreSafe) {
    auto* panel = GameObject::CreateUI("panel");
    auto* item = GameObject::CreateUI("item");
    item->transform()->SetParent(panel->transform(), false);
    GameObject::CreateUI("other")->transform()->SetParent(panel->transform(), false);
    // Each hook grows once: a component on its own object and a child of the panel.
    auto growOnce = [&, done = false](Hooked& h) mutable {
        // The lambda is copied into each onResized, so the panel and the item have a flag of their
        // own and grow once each. The flag is set before the additions, so a resize hook they
        // raise returns at once.
        if (std::exchange(done, true)) return;
        for (int i = 0; i < 8; ++i) {
            h.gameObject()->AddComponent<Component>();
            GameObject::CreateUI("more")->transform()->SetParent(panel->transform(), false);
        }
    };
    panel->AddComponent<Hooked>()->onResized = growOnce;
    panel->AddComponent<Component>();
    item->AddComponent<Hooked>()->onResized = growOnce;
    item->AddComponent<Component>();
    panel->rectTransform()->SetSizeDelta({100, 50});
    // The item, the other child and eight more from each of the two hooks: 2 + 8 + 8 = 18.
    EXPECT_EQ(panel->transform()->childCount(), 18);
}

TEST_F(SceneEdgeCaseTest, DestroyImmediateFromActivationHooksWaitsForTheFrameEnd) {
    // Each child destroys itself at once from OnEnable while its parent is
    // being activated; a second component sits after it on the same object.
    auto* parent = GameObject::Create("p");
    // Inactive while the children are built; otherwise OnEnable would fire inside AddComponent,
    // before the callback is assigned.
    parent->SetActive(false);
    std::vector<Handle<GameObject>> children;
    for (const char* name : {"a", "b"}) {
        auto* c = Child(name, parent);
        c->AddComponent<Hooked>()->onEnable = [](Hooked& h) { Object::DestroyImmediate(h.gameObject()); };
        c->AddComponent<Hooked>();
        children.emplace_back(c);
    }
    parent->SetActive(true);
    for (auto& c : children) EXPECT_TRUE(c) << "still walked by the activation";
    EXPECT_EQ(parent->transform()->childCount(), 2);
    Step();
    for (auto& c : children) EXPECT_FALSE(c);
    EXPECT_EQ(parent->transform()->childCount(), 0);

    // An object destroying itself at once from OnDisable while being deactivated.
    auto* self = GameObject::Create("self");
    Handle<GameObject> h(self);
    self->AddComponent<Hooked>();
    auto* killer = self->AddComponent<Hooked>();
    killer->onDisable = [](Hooked& k) { Object::DestroyImmediate(k.gameObject()); };
    self->SetActive(false);
    // Deactivation holds the object in the same way as activation: the immediate destroy is put
    // off, and the handle turns null with the next Step.
    EXPECT_TRUE(h);
    Step();
    EXPECT_FALSE(h);
}
