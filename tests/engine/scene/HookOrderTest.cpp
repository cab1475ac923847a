/*
 * Pins the exact order in which life cycle hooks reach components. Each Recorder appends its tag
 * and the hook's name to one list shared by the whole file, and Take() hands that list over and
 * empties it, so an expectation covers only the calls since the last Take(). Awake, OnEnable and
 * OnDisable arrive during the call that changes the state, Start and the updates arrive within
 * Step(), and the hooks of a deferred Destroy close the frame.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_calls;

struct Recorder : Component {
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    std::string tag;
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override {
        g_calls.push_back(tag + ".Update");
        // Called after the entry is logged, so whatever the callback sets off is listed behind
        // this component's own Update.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

Recorder* Add(GameObject* go, const std::string& tag) { return go->AddComponent<Recorder>(tag); }

class HookOrderTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The list outlives each test, and recorders torn down with an earlier world may have left
        // entries in it.
        g_calls.clear();
    }
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(HookOrderTest, LifeOfOneComponent) {
    auto* go = GameObject::Create("a");
    Add(go, "a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    go->SetActive(false);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    go->SetActive(true);
    Step();
    // Awake and Start are absent: they ran in the component's first activation and first frame,
    // and reactivation doesn't repeat them.
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Update", "a.LateUpdate"}));
    Object::Destroy(go);
    EXPECT_EQ(Take(), Calls{});  // deferred
    Step();
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(HookOrderTest, DestroyedObjectGetsNoMoreUpdatesAndHandleTurnsNullAfterTheFrame) {
    auto* go = GameObject::Create("a");
    Add(go, "a");
    Handle<GameObject> handle(go);
    Step();
    Take();
    Object::Destroy(go);
    EXPECT_TRUE(handle);  // still there until the frame ends
    Step();
    // Step ran a whole frame, yet there is no a.Update: the mark set by Destroy already keeps the
    // object out of the updates.
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
    Step();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(HookOrderTest, InactiveObjectAwakesOnlyWhenActivated) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform(), false);
    Add(child, "c");
    EXPECT_EQ(Take(), Calls{});
    Step();
    EXPECT_EQ(Take(), Calls{});
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(HookOrderTest, ChangesMadeDuringAnotherUpdate) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    auto* ra = Add(a, "a");
    Add(b, "b");
    Add(c, "c");
    Step();
    Take();
    GameObject* created = nullptr;
    ra->onUpdate = [&](Recorder&) {
        b->SetActive(false);   // disabled: no Update this frame
        Object::Destroy(c);    // destroyed: no Update from now on
        if (!created) {
            created = GameObject::Create("d");
            Add(created, "d");  // created: Start and Update from the next frame
        }
    };
    Step();
    // SetActive(false) reaches b at once, inside a's Update, and d awakes there too. LateUpdate
    // then finds only a: b is off, c is marked and d has not started. The teardown of c comes
    // last, at the end of the frame.
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.OnDisable", "d.Awake", "d.OnEnable", "a.LateUpdate", "c.OnDisable",
                             "c.OnDestroy"}));
    // The Step above deleted c, so the callback must not run again with that pointer.
    ra->onUpdate = nullptr;
    Step();
    // The pending Start of d comes before the first Update of the frame, even though a is older
    // than d.
    EXPECT_EQ(Take(), (Calls{"d.Start", "a.Update", "d.Update", "a.LateUpdate", "d.LateUpdate"}));
}

TEST_F(HookOrderTest, DisabledComponentStaysAwakeButSkipsUpdate) {
    auto* go = GameObject::Create("a");
    auto* r = Add(go, "a");
    // Disabled before any frame has run, so Start is still outstanding. It comes with the first
    // frame in which the component is enabled, as the second list shows.
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(HookOrderTest, DestroyingAParentTearsDownChildrenAndNeverAwokenGetsNoOnDestroy) {
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c");
    c->transform()->SetParent(p->transform());
    auto* hidden = GameObject::Create("h");
    // Switched off before its component is added, so that component never awakes.
    hidden->SetActive(false);
    hidden->transform()->SetParent(p->transform());
    Add(p, "p");
    Add(c, "c");
    Add(hidden, "h");
    Take();
    Handle<GameObject> hc(c), hh(hidden);
    Object::Destroy(p);
    Step();
    // OnDisable goes from parent to child, OnDestroy from child to parent. Nothing is listed for
    // h, which never awoke, though its object is deleted with the others.
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hh);
    EXPECT_EQ(world->ObjectCount(), 0u);
}

TEST_F(HookOrderTest, ObjectsKeptAcrossSceneLoads) {
    auto* keep = GameObject::Create("keep");
    auto* drop = GameObject::Create("drop");
    // Has to come before UnloadScene, which spares only what is already marked.
    Object::DontDestroyOnLoad(keep);
    Handle<GameObject> hk(keep), hd(drop);
    world->UnloadScene();
    Step();
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hd);
}

TEST_F(HookOrderTest, DelayedDestroyWaitsForScaledTime) {
    auto* go = GameObject::Create("a");
    Handle<GameObject> h(go);
    Object::Destroy(go, 0.5f);
    // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay; the fifth frame reaches it.
    Step(0.1, 4);
    EXPECT_TRUE(h);
    Step(0.1, 1);
    EXPECT_FALSE(h);
}
