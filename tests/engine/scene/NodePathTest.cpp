#include "engine/scene/NodePath.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class NodePathTest : public spider::testing::WorldFixture {
protected:
    GameObject* Child(GameObject* parent, const char* name) {
        auto* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

}  // namespace

TEST_F(NodePathTest, WalkGoesOneLevelAtATimeFirstChildOfThatNameWins) {
    auto* start = Child(nullptr, "start");
    auto* a = Child(start, "a");
    a->SetActive(false);  // inactive nodes are found, and so is what lies below them
    auto* b = Child(a, "b");
    auto* c = Child(b, "c");
    Child(Child(a, "b"), "d");  // a second "b": never reached, the first wins
    auto* slashed = Child(start, "x/y");
    auto* z = Child(slashed, "z");
    auto* x = Child(start, "x");
    auto* y = Child(x, "y");
    auto* p = Child(start, "p");
    auto* qr = Child(p, "q/r");
    Child(Child(start, ""), "a");  // a nameless child: an empty step never means it
    auto* trailing = Child(start, "t/");
    Child(c, "start");

    struct Case {
        const char* path;
        GameObject* expected;
        GameObject* reached;  // where a miss stops
        const char* step;
    } cases[] = {
        {"", start, nullptr, ""},
        {"a", a, nullptr, ""},
        {"a/b/c", c, nullptr, ""},
        {"a/b", b, nullptr, ""},
        {"a/b/d", nullptr, b, "d"},          // no going back to the second "b"
        {"a/missing/c", nullptr, a, "missing"},  // a missing middle step fails the whole path
        {"a/b/c/deeper", nullptr, c, "deeper"},
        {"c", nullptr, start, "c"},          // direct children only
        {"start", nullptr, start, "start"},  // below the node, never the node itself
        {"x/y", slashed, nullptr, ""},       // the whole rest as one name comes first
        {"x/y/z", nullptr, y, "z"},          // ...then one segment: "x", "y"; "x/y" is not entered
        {"p/q/r", qr, nullptr, ""},          // at any level
        {"t/", trailing, nullptr, ""},       // a name holds a trailing slash whole
        {"/a", nullptr, start, ""},          // leading slash: an empty first step
        {"a/", nullptr, a, ""},              // trailing slash: an empty last step
        {"a//b", nullptr, a, ""},
        {"x/", nullptr, x, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        NodePath::Miss miss;
        Transform* found = NodePath::Walk(*start->transform(), k.path, &miss);
        EXPECT_EQ(found, k.expected ? k.expected->transform() : nullptr);
        EXPECT_EQ(start->transform()->Find(k.path), found);
        log.Clear();
        EXPECT_EQ(start->transform()->FindLogged(k.path), found);
        EXPECT_EQ(log.Count(LogLevel::Warning), found ? 0 : 1);
        if (found) continue;
        EXPECT_EQ(miss.reached, k.reached->transform());
        EXPECT_EQ(miss.step, k.step);
    }

    log.Clear();
    start->transform()->FindLogged("a/missing/c");
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].message, "Find 'a/missing/c' from 'start': 'a' has no child 'missing'");

    // An exact-name lookup never splits the name.
    EXPECT_EQ(start->transform()->FindChild("x/y"), slashed->transform());
    EXPECT_EQ(start->transform()->FindChild("a/b"), nullptr);
    EXPECT_EQ(start->transform()->FindChild("a"), a->transform());
    EXPECT_EQ(start->transform()->FindChild("x/y")->Find("z"), z->transform());  // the way below such a name
}

TEST_F(NodePathTest, FindAllStartsAtRootsOrAnyDepthInHierarchyOrder) {
    auto* scene = Child(nullptr, "scene");
    auto* nested = Child(Child(Child(scene, "main_canvas"), "root"), "button");
    auto* top = Child(Child(Child(nullptr, "main_canvas"), "root"), "button");
    auto* hudScore = Child(nullptr, "hud/score");
    auto* hud = Child(nullptr, "hud");
    auto* score = Child(hud, "score");
    auto* dying = Child(nullptr, "main_canvas");
    Child(Child(dying, "root"), "button");
    auto* dyingParent = Child(nullptr, "old");
    Child(Child(Child(dyingParent, "main_canvas"), "root"), "button");
    Object::Destroy(dying);
    Object::Destroy(dyingParent);

    using S = NodePath::Start;
    struct Case {
        const char* path;
        S start;
        std::vector<GameObject*> expected;
    } cases[] = {
        {"main_canvas/root/button", S::Roots, {top}},
        {"main_canvas/root/button", S::AnyDepth, {nested, top}},
        {"scene/main_canvas/root/button", S::AnyDepth, {nested}},
        {"root/button", S::Roots, {}},
        {"root/button", S::AnyDepth, {nested, top}},
        {"hud/score", S::Roots, {hudScore, score}},  // a start named by the whole path, or by its first segment
        {"main_canvas/root/missing", S::AnyDepth, {}},
        {"main_canvas/", S::Roots, {}},
        {"/main_canvas", S::Roots, {}},
        {"", S::AnyDepth, {}},
    };
    for (const Case& k : cases) {
        std::vector<Transform*> expected;
        for (GameObject* go : k.expected) expected.push_back(go->transform());
        EXPECT_EQ(NodePath::FindAll(*world, k.path, k.start), expected)
            << k.path << (k.start == S::Roots ? " from roots" : " at any depth");
    }
}
