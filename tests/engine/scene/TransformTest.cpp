/*
 * Checks hierarchy rules and placement maths of Transform and RectTransform against values worked
 * out by hand. The tests build small trees in the fixture's world and read results straight after
 * a change, without a Step(), so getters and lookups must be up to date at once. Vectors are
 * compared within 1e-4, because rotations and divisions leave rounding errors.
 */
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "support/WorldFixture.h"
#include "support/NearExpect.h"

using namespace engine;

namespace {

class TransformTest : public spider::testing::WorldFixture {};

void ExpectNear(Vector3 a, Vector3 b) { spider::testing::ExpectNear(a, b, 1e-4f); }

// Attaches with false, so the child keeps its local values and takes on the parent's position,
// turn and scale. With rect set, the node gets a RectTransform.
GameObject* Child(GameObject* parent, const char* name, bool rect = false) {
    auto* go = rect ? GameObject::CreateUI(name) : GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    auto* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    a->transform()->SetLocalEulerAngles({0, 0, 90});

    auto* kept = GameObject::Create("kept");
    kept->transform()->SetPosition({10, 4, 0});
    kept->transform()->SetParent(a->transform(), true);
    ExpectNear(kept->transform()->position(), {10, 4, 0});
    // The offset from a is (10, 4) - (10, 0) = (0, 4); turned by -90 degrees it is (4, 0), and
    // halved (2, 0).
    ExpectNear(kept->transform()->localPosition(), {2, 0, 0});  // rotated by -90 and halved
    ExpectNear(kept->transform()->lossyScale(), {1, 1, 1});

    auto* local = GameObject::Create("local");
    local->transform()->SetLocalPosition({1, 0, 0});
    local->transform()->SetParent(a->transform(), false);
    ExpectNear(local->transform()->localPosition(), {1, 0, 0});
    // The other way round: (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // (10, 0) to (10, 2).
    ExpectNear(local->transform()->position(), {10, 2, 0});

    // Back to the root, keeping the world placement.
    local->transform()->SetParent(nullptr, true);
    ExpectNear(local->transform()->position(), {10, 2, 0});
    EXPECT_EQ(local->transform()->parent(), nullptr);
}

TEST_F(TransformTest, SetParentRefusesCycles) {
    auto* a = GameObject::Create("a");
    auto* b = Child(a, "b");
    // Refused because b lies below a: a stays a root and an error is logged.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "descendant"));
}

TEST_F(TransformTest, SiblingOrder) {
    auto* p = GameObject::Create("p");
    auto* a = Child(p, "a");
    auto* b = Child(p, "b");
    auto* c = Child(p, "c");
    // The order goes from a b c to c a b here, then to c b a, and with the last move to b c a.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(p->transform()->childCount(), 3);
    // With three children, index 3 is one past the end and gives null.
    EXPECT_EQ(p->transform()->GetChild(3), nullptr);
}

TEST_F(TransformTest, ParentActivityDecidesActiveInHierarchy) {
    auto* p = GameObject::Create("p");
    auto* c = Child(p, "c");
    p->SetActive(false);
    // The child's own flag is untouched by its parent, which is why moving it to the root is
    // enough to make it active again.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    c->transform()->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{0, 0, 30}, Vector3{0, 180, 0}, Vector3{0, 90, 45}, Vector3{0, 0, 270}}) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        // Compares the rotations and not the angles, since different Euler triples can describe
        // the same rotation.
        EXPECT_LT(Quaternion::Angle(q, back), 0.01f);
    }
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quaternion::Euler(0, 180, 0) * Vector3{1, 0, 0}, {-1, 0, 0});
}

TEST_F(TransformTest, RectTransformAnchorsAndPivot) {
    auto* canvas = GameObject::CreateUI("canvas");
    auto* rt = canvas->rectTransform();
    rt->SetSizeDelta({1080, 1920});
    auto* child = Child(canvas, "panel", true);
    auto* c = child->rectTransform();

    // Stretched with 10 px insets.
    c->SetAnchors({0, 0}, {1, 1});
    c->SetOffsetMin({10, 10});
    c->SetOffsetMax({-10, -10});
    // Insets of 10 on both sides take 20 off each dimension: 1080 - 20 and 1920 - 20.
    EXPECT_EQ(c->rect().size(), (Vector2{1060, 1900}));
    auto corners = c->GetWorldCorners();
    // Corner 0 is bottom left and corner 2 top right. The canvas is centred on the origin, so its
    // left edge is at -540 and the inset brings it to -530.
    ExpectNear(corners[0], {-530, -950, 0});
    ExpectNear(corners[2], {530, 950, 0});

    // Top-left anchored, pivot at its own top-left.
    c->SetAnchors({0, 1}, {0, 1});
    c->SetPivot({0, 1});
    c->SetSizeDelta({200, 100});
    c->SetAnchoredPosition({20, -30});
    // The anchor is the canvas's top left corner, (-540, 960), and the anchored position is added
    // to it.
    ExpectNear(c->position(), {-540 + 20, 960 - 30, 0});
    // With the pivot at the top left, the rect hangs down from y = 930, so its bottom is at 930 -
    // 100 = 830.
    ExpectNear(c->GetWorldCorners()[0], {-520, 830, 0});

    // Changing the pivot in place keeps the rect on screen.
    auto before = c->GetWorldCorners();
    // The new pivot lies 100 to the right of the old one and 50 below it, so the position has to
    // move by as much for the corners to stay where they are.
    c->SetPivotKeepingPlace({0.5f, 0.5f});
    ExpectNear(c->GetWorldCorners()[0], before[0]);
    ExpectNear(c->GetWorldCorners()[2], before[2]);

    // A parent resize moves children anchored to its corner.
    rt->SetSizeDelta({1000, 1920});
    // Half of the new width is 500, so the left edge is at -500 + 20 = -480. The height is
    // unchanged, and so is y.
    ExpectNear(c->GetWorldCorners()[0], {-480, 830, 0});
}

TEST_F(TransformTest, ComponentLookups) {
    struct Base : Component {};
    struct Derived : Base {};
    auto* root = GameObject::Create("root");
    auto* mid = Child(root, "mid");
    auto* leaf = Child(mid, "leaf");
    auto* d = leaf->AddComponent<Derived>();
    mid->SetActive(false);
    // The inactive mid hides everything below it from the default search; passing true includes
    // inactive objects.
    EXPECT_EQ(root->GetComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Base>(true), d);
    EXPECT_EQ(leaf->GetComponentInParent<Derived>(true), d);
    EXPECT_EQ(world->FindObjectOfType<Base>(), nullptr);
    mid->SetActive(true);
    EXPECT_EQ(world->FindObjectOfType<Base>(), d);
    leaf->AddComponent<Base>();
    // A Derived also counts as a Base, so both components on the leaf are found.
    EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 2u);
    // The upward search begins at the component's own object, so it returns the leaf's Transform
    // and not mid's.
    EXPECT_EQ(d->GetComponentInParent<Transform>(), leaf->transform());
}

TEST_F(TransformTest, RotateAroundSwingsThePositionAndTurnsTheRotation) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({5, -3, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalEulerAngles({0, 0, 30});
    struct Case {
        const char* name;
        GameObject* node;
    } cases[] = {
        {"root node", GameObject::Create("plain")},
        {"under a turned, scaled parent", Child(parent, "child")},
        {"UI node", Child(parent, "ui", true)},
    };
    for (auto& c : cases) {
        Transform* t = c.node->transform();
        t->SetPosition({4, 2, 0});
        // Taken before the turn, since its direction and length depend on the parent.
        Vector3 right = t->TransformVector({1, 0, 0});
        t->RotateAround({1, 1, 0}, {0, 0, 1}, 90);
        // (3, 1) from the point turns to (-1, 3).
        ExpectNear(t->position(), {0, 4, 0});
        // A quarter turn about z takes (x, y) to (-y, x), whatever the parent's own turn and
        // scale.
        ExpectNear(t->TransformVector({1, 0, 0}), {-right.y, right.x, right.z});
        // Three more quarter turns complete the circle, so position and direction must be back
        // where they began.
        for (int i = 0; i < 3; ++i) t->RotateAround({1, 1, 0}, {0, 0, 1}, 90);
        ExpectNear(t->position(), {4, 2, 0});
        ExpectNear(t->TransformVector({1, 0, 0}), right);
    }

    // About an axis the parent is not turned about: the turn is a world one.
    auto* turned = GameObject::Create("turned");
    turned->transform()->SetLocalEulerAngles({0, 0, 90});
    Transform* t = Child(turned, "flip")->transform();
    t->SetPosition({1, 0, 0});
    t->RotateAround({0, 0, 0}, {0, 2, 0}, 90);  // the axis need not be unit length
    ExpectNear(t->position(), {0, 0, -1});
    // Under the turned parent, the child's local y points along world -x, and 90 degrees about
    // world y takes that to +z. A turn about the parent's own y axis would give another result.
    ExpectNear(t->TransformVector({0, 1, 0}), {0, 0, 1});
    t->RotateAround({0, 0, 0}, {0, 0, 0}, 45);  // no axis: nothing moves
    ExpectNear(t->position(), {0, 0, -1});
}
