/*
 * Checks moves of a node along a curve in local space, given as a middle point and an end, as an
 * end alone, or as a list of points with a callback. Each test starts a move, steps the world
 * through it, and compares the node's local position or the points the callback saw. A move is
 * tied to its node and stops when the node is destroyed.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/WorldFixture.h"
#include "ui_kit/BeizerHelper.h"

#include <cmath>
#include <vector>

using engine::Vector3;
using Spider::Helpers::BeizerHelper;

namespace {

class BeizerHelperTest : public spider::testing::WorldFixture {
protected:
    engine::Transform* Node(Vector3 at) {
        engine::Transform* t = engine::GameObject::Create("node")->transform();
        t->SetLocalPosition(at);
        return t;
    }
};

void ExpectAt(const engine::Transform* t, Vector3 want) {
    EXPECT_NEAR(t->localPosition().x, want.x, 1e-4);
    EXPECT_NEAR(t->localPosition().y, want.y, 1e-4);
    EXPECT_NEAR(t->localPosition().z, want.z, 1e-4);
}

}  // namespace

// Midway in time is midway on the curve (the ease is symmetric), where a
// three-point curve weighs its ends 1/4 and its middle 1/2.
TEST_F(BeizerHelperTest, EachFormPassesItsMidpointAndEndsAtTheEndOnTheNodesOwnDepth) {
    // In the first row x is 1/2 * 1 + 1/4 * 2 = 1. The end's z of 9 gives way to the node's 5, so
    // z is 1/4 * 5 + 1/2 * 0 + 1/4 * 5 = 2.5. In the second the bow's middle is (5, -10), one
    // way-length below the centre, and half of that gives -5.
    struct Case {
        const char* name;
        Vector3 from;
        bool withMiddle;
        Vector3 middle, end;
        Vector3 halfway, last;
    } cases[] = {
        {"through a middle point, whose own z is kept", {0, 0, 5}, true, {1, 2, 0}, {2, 0, 9}, {1, 1, 2.5f}, {2, 0, 5}},
        {"bowed: a level way bows down by its length", {0, 0, 0}, false, {}, {10, 0, 7}, {5, -5, 0}, {10, 0, 0}},
        {"bowed: at right angles to a slanted way", {0, 0, 1}, false, {}, {10, 10, 3}, {0, 10, 1}, {10, 10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* t = Node(c.from);
        if (c.withMiddle) BeizerHelper::DOLocalBeizer(t, c.middle, 2.0f, c.end);
        else BeizerHelper::DOLocalBeizer(t, 2.0f, c.end);
        Step(0.5, 2);
        ExpectAt(t, c.halfway);
        Step(0.5, 2);
        ExpectAt(t, c.last);
    }
}

// The callback compares its point with the node's position, which must still be the previous one.
TEST_F(BeizerHelperTest, TheStepCallbackSeesEachPointBeforeTheNodeIsPutThere) {
    engine::Transform* t = Node({0, 0, 0});
    std::vector<Vector3> seen;
    BeizerHelper::DOLocalBeizer(t, 1.0f, {{0, 0, 0}, {4, 0, 0}}, [&](Vector3 p) {
        seen.push_back(p);
        EXPECT_NE(t->localPosition(), p);
    });
    Step(0.25, 4);
    // Four frames of 0.25 s make up the one-second move: one call per frame, the last exactly on
    // the end point.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[1].x, 2.0f, 1e-4) << "half the time, half the way";
    EXPECT_EQ(seen.back(), (Vector3{4, 0, 0}));
}

TEST_F(BeizerHelperTest, ADestroyedNodeEndsTheMoveSilently) {
    engine::Transform* t = Node({0, 0, 0});
    int steps = 0;
    BeizerHelper::DOLocalBeizer(t, 1.0f, {{0, 0, 0}, {4, 0, 0}}, [&](Vector3) { ++steps; });
    Step(0.25);
    engine::Object::Destroy(t->gameObject());
    Step(0.25, 4);
    // The single call comes from the frame before the destruction; the four later frames add none.
    EXPECT_EQ(steps, 1);
}
