/*
 * Checks that an event listener bound to an owner is skipped once that owner is destroyed, while
 * plain listeners and those with living owners still run in the order they were added. Calls are
 * recorded in a trace, which is compared after the event is raised. The cases cover removal by
 * token, the different ways an owner can go, an owner destroyed in the middle of a raise, and a
 * listener that destroys the widget holding the event itself.
 */
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

class OwnerBoundEventTest : public spider::testing::WorldFixture {
protected:
    Component* Owner(const char* name) { return GameObject::Create(name)->AddComponent<Component>(); }
    std::function<void()> Mark(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
    Trace trace;
};

}  // namespace

TEST_F(OwnerBoundEventTest, OwnedAndPlainListenersKeepOrderTokensAndDuplicates) {
    Event<> ev;
    auto* popup = Owner("popup");
    auto held = std::make_shared<int>(0);  // what the popup's listener holds on to
    ev.Add(Mark("a"));
    Event<>::Token first = ev.Add(popup, [this, held] { trace.push_back("b"); });
    ev.Add(Mark("c"));
    ev.Add(popup, [this, held] { trace.push_back("b"); });  // bound twice: runs twice
    ev.Raise();
    EXPECT_EQ(trace, (Trace{"a", "b", "c", "b"}));

    trace.clear();
    // The token stands for one binding, so the identical second listener stays and keeps its place
    // after c.
    ev.Remove(first);
    ev.Raise();
    EXPECT_EQ(trace, (Trace{"a", "c", "b"}));

    trace.clear();
    Object::Destroy(popup->gameObject());
    EXPECT_EQ(ev.Count(), 2u);  // from the Destroy call on, not the frame's end
    ev.Add(Mark("d"));          // dropping the gone owner's listener lets go of what it held
    // Only the local pointer is left: the listener removed by token and the one of the dead owner
    // have both dropped their copies.
    EXPECT_EQ(held.use_count(), 1);
    ev.Raise();
    EXPECT_EQ(trace, (Trace{"a", "c", "d"}));
}

// Each row binds one marking listener and then does something to its owner or near it; `runs` says
// whether the listener must still be called.
TEST_F(OwnerBoundEventTest, WhatCountsAsTheOwnerBeingGone) {
    struct Case {
        const char* what;
        std::function<void(Event<>&, Trace&)> bindAndDestroy;
        bool runs;
    };
    auto mark = [](Trace& t) { return [&t] { t.push_back("ran"); }; };
    std::vector<Case> cases = {
        {"its object destroyed", [&](Event<>& ev, Trace& t) {
             auto* c = Owner("o");
             ev.Add(c, mark(t));
             Object::Destroy(c->gameObject());
         }, false},
        {"the component alone destroyed", [&](Event<>& ev, Trace& t) {
             auto* c = Owner("o");
             ev.Add(c, mark(t));
             Object::Destroy(c);
         }, false},
        {"a parent destroyed", [&](Event<>& ev, Trace& t) {
             auto* parent = GameObject::Create("parent");
             auto* c = Owner("child");
             c->transform()->SetParent(parent->transform());
             ev.Add(c, mark(t));
             Object::Destroy(parent);
         }, false},
        {"a GameObject owner destroyed", [&](Event<>& ev, Trace& t) {
             auto* go = GameObject::Create("o");
             ev.Add(go, mark(t));
             Object::Destroy(go);
         }, false},
        {"destroyed at once", [&](Event<>& ev, Trace& t) {
             auto* c = Owner("o");
             ev.Add(c, mark(t));
             Object::DestroyImmediate(c->gameObject());
         }, false},
        {"a null owner", [&](Event<>& ev, Trace& t) { ev.Add(static_cast<Component*>(nullptr), mark(t)); }, false},
        {"another component of its object destroyed", [&](Event<>& ev, Trace& t) {
             auto* c = Owner("o");
             ev.Add(c, mark(t));
             // Only the newly added component goes; the owner beside it on the same object stays
             // alive.
             Object::Destroy(c->gameObject()->AddComponent<Component>());
         }, true},
        {"inactive", [&](Event<>& ev, Trace& t) {
             auto* c = Owner("o");
             ev.Add(c, mark(t));
             c->gameObject()->SetActive(false);
         }, true},
    };
    for (const Case& c : cases) {
        Event<> ev;
        Trace t;
        c.bindAndDestroy(ev, t);
        // Raising before and after the frame's end shows that destruction counts from the call on
        // and that ending the frame changes nothing: a living owner gives 1 and then 2 calls, a
        // gone one stays at 0.
        ev.Raise();  // before the frame ends
        EXPECT_EQ(t.size(), c.runs ? 1u : 0u) << c.what;
        Step();
        ev.Raise();
        EXPECT_EQ(t.size(), c.runs ? 2u : 0u) << c.what << ", after the frame";
    }
}

TEST_F(OwnerBoundEventTest, WidgetEventsTakeOwnersAndAnEarlierListenerMayDestroyOne) {
    auto* toggle = GameObject::CreateUI("sound")->AddComponent<Toggle>();
    auto* first = Owner("first");
    auto* second = Owner("second");
    // The other object is held through a Handle because this listener runs again after Step, when
    // the object destroyed in the first raise has been freed and a raw pointer would dangle.
    toggle->onValueChanged.Add(first, [this, other = Handle<GameObject>(second->gameObject())](bool on) {
        trace.push_back(on ? "first on" : "first off");
        Object::Destroy(other.get());
    });
    toggle->onValueChanged.Add(second, [this](bool) { trace.push_back("second"); });
    toggle->SetIsOn(true);
    Step();
    toggle->SetIsOn(false);
    // "second" is missing even from the first raise, since its owner was destroyed before its turn
    // came.
    EXPECT_EQ(trace, (Trace{"first on", "first off"}));
}

TEST_F(OwnerBoundEventTest, AButtonDestroyedAtOnceByItsOwnListener) {
    auto* button = GameObject::CreateUI("close")->AddComponent<Button>();
    // The button and its onClick event go while that event is still being raised, so the raise
    // must not touch the event again once this call returns.
    button->onClick.Add(button, [button] { Object::DestroyImmediate(button->gameObject()); });
    button->onClick.Add(Mark("after"));  // its event is gone: no more listeners run
    PointerEventData click;
    button->OnPointerClick(click);
    EXPECT_TRUE(trace.empty());
}
