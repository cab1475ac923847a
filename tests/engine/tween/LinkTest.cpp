/*
 * Checks LinkTo, which ties a tween or sequence to the life of an owner that need not be its
 * target. The tests start linked tweens on a card, destroy the owner between steps or from within
 * a callback, and step on past the time when everything would have finished. From the Destroy call
 * on, a linked tween writes no value and runs no callback, and the card stays where it was. Links
 * on a sequence cover the tweens inside it, while unlinked tweens on the same target go on.
 */
#include "TweenFixture.h"

#include <functional>

using namespace engine;
using spider::testing::Trace;

namespace {

class LinkTest : public spider::testing::TweenFixture {
protected:
    // A bare component on a new object of its own, so that it can be destroyed without touching
    // the tween's target.
    Component* Owner(const char* name = "popup") { return GameObject::Create(name)->AddComponent<Component>(); }
};

}  // namespace

// Whatever is asked of a linked tween once its owner's Destroy was called,
// in the same frame or later, runs nothing and leaves the target alone.
TEST_F(LinkTest, ALinkedTweenEndsSilentlyFromItsOwnersDestroyCallOn) {
    struct Case {
        const char* what;
        // Runs between the owner's Destroy call and the next step, with the tween still held by
        // its handle.
        std::function<void(Tween&)> after;
    };
    std::vector<Case> cases = {
        {"the next step", [](Tween&) {}},
        {"Kill", [](Tween& t) { t.Kill(); }},
        {"Complete", [](Tween& t) { t.Complete(); }},
        {"Kill with completion", [](Tween& t) { t.Kill(true); }},
        {"Kill by target", [](Tween&) { TweenManager::Get().Kill(GameObject::Find("card")->transform()); }},
    };
    for (const Case& c : cases) {
        trace.clear();
        Transform* card = Node("card");
        Component* popup = Owner();
        Tween t = DOLocalMoveX(card, 10, 1.0f)
                      .SetEase(Ease::Linear)
                      .LinkTo(popup)
                      .OnUpdate(Mark("update"))
                      .OnComplete(Mark("complete"))
                      .OnKill(Mark("kill"));
        Step(0.5);
        // Drops the update marks of the first half second, so whatever is found later came after
        // the Destroy call.
        trace.clear();
        Object::Destroy(popup->gameObject());
        c.after(t);
        // One more second would carry the tween past its end at x = 10 if it still ran; it has to
        // stay at 5, where the first 0.5 s left it.
        Step(0.25, 4);
        EXPECT_TRUE(trace.empty()) << c.what;
        EXPECT_NEAR(card->localPosition().x, 5, 1e-4) << c.what;
        EXPECT_FALSE(t.IsActive()) << c.what;
        // The kill-by-target case finds its card by name, so the card of one round must be gone
        // before the next round makes another.
        Object::Destroy(card->gameObject());
        Step();
    }
}

TEST_F(LinkTest, LinksAddUpAndAnyOneEndsTheWholeSequence) {
    Transform* card = Node("card");
    Component* popup = Owner("popup");
    Component* hint = Owner("hint");
    Sequence seq = Sequence::Create();
    seq.Append(DOLocalMoveX(card, 10, 0.2f).LinkTo(popup).LinkTo(hint).OnComplete(Mark("moved")))
        .AppendCallback(Mark("callback"))
        .Append(DOLocalMoveX(card, 0, 0.2f))
        .OnComplete(Mark("done"))
        .OnKill(Mark("kill"));
    Step(0.1);
    Object::Destroy(hint->gameObject());  // the other link still lives
    // By now 0.5 s have passed and the sequence is 0.4 s long, so each of its callbacks would have
    // been due.
    Step(0.1, 4);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(LinkTest, ValueCallbacksOfLinkedTweensStopWithTheOwner) {
    Component* popup = Owner();
    int seen = 0;
    DOVirtual(0, 100, 1.0f, [&](int v) { seen = v; }).SetEase(Ease::Linear).LinkTo(popup);
    // This call and the delayed tween below are both still waiting at 0.5 s, so the link has to
    // hold during a delay as well.
    DelayedCall(0.6f, Mark("delayed")).LinkTo(popup);
    int coins = 0;
    DOTo([&] { return coins; }, [&](int v) { coins = v; }, 100, 1.0f).SetEase(Ease::Linear).SetDelay(0.6f).LinkTo(popup);
    Step(0.5);
    EXPECT_EQ(seen, 50);
    // Destroys the component alone and leaves its game object: the link follows the component
    // itself.
    Object::Destroy(popup);
    Step(0.25, 4);
    EXPECT_EQ(seen, 50);
    EXPECT_EQ(coins, 0);  // its getter is not read either
    EXPECT_TRUE(trace.empty());
}

TEST_F(LinkTest, AnUnlinkedTweenOnTheSameTargetPlaysOn) {
    Transform* card = Node("card");
    Component* popup = Owner();
    DOLocalMoveX(card, 10, 1.0f).SetEase(Ease::Linear).OnComplete(Mark("own"));
    DOLocalMoveY(card, 10, 1.0f).SetEase(Ease::Linear).LinkTo(popup).OnComplete(Mark("popup's"));
    Step(0.5);
    Object::Destroy(popup->gameObject());
    Step(0.5);
    EXPECT_EQ(trace, (Trace{"own"}));
    EXPECT_EQ(card->localPosition().x, 10);
    EXPECT_NEAR(card->localPosition().y, 5, 1e-4);
}

// An earlier callback of the same step destroys the owner of the sequence:
// the tweens inside it neither write values nor call back afterwards.
TEST_F(LinkTest, ASequencesLinkHoldsForTheTweensInsideIt) {
    Transform* card = Node("card");
    Component* popup = Owner();
    auto destroy = [go = Handle<GameObject>(popup->gameObject())] { Object::Destroy(go.get()); };
    float seen = 0;
    Sequence::Create()
        .Append(DOLocalMoveX(card, 10, 0.2f).OnComplete(destroy))
        .Join(DOVirtual(0.0f, 1.0f, 0.2f, [&](float v) { seen = v; }).SetEase(Ease::Linear).OnComplete(Mark("joined")))
        .LinkTo(popup);
    // The first step takes both tweens half way. In the second, the move completes first and its
    // callback destroys the owner before the joined tween has its turn, so seen stays at 0.5 and
    // does not reach 1.
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(seen, 0.5f);
    EXPECT_TRUE(trace.empty());

    // The same rule within a single tween: OnStepComplete comes before OnComplete, and destroying
    // the owner in the first silences the second.
    Component* other = Owner("other");
    Sequence::Create()
        .Append(DOLocalMoveY(card, 10, 0.2f)
                    .OnStepComplete([go = Handle<GameObject>(other->gameObject())] { Object::Destroy(go.get()); })
                    .OnComplete(Mark("same tween, next callback")))
        .LinkTo(other);
    Step(0.2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(LinkTest, APausedOrKeptLinkedTweenLetsGoOfItsCallbacks) {
    Component* popup = Owner();
    // Each callback holds a copy of this pointer, so its use count tells whether the callbacks
    // have been released.
    auto held = std::make_shared<int>(0);
    Tween paused = DOLocalMoveX(Node(), 10, 1.0f).LinkTo(popup).OnComplete([held] {});
    paused.Pause();
    Tween kept = DOLocalMoveX(Node(), 10, 0.1f).LinkTo(popup).SetAutoKill(false).OnKill([held] {});
    Step(0.1);
    ASSERT_TRUE(kept.IsComplete());
    Object::Destroy(popup->gameObject());
    Step();
    EXPECT_FALSE(paused.IsActive());
    EXPECT_FALSE(kept.IsActive());
    // Both tween handles are still in scope here, so the callbacks are let go when the tween ends
    // and not when its last handle disappears.
    EXPECT_EQ(held.use_count(), 1);
}
