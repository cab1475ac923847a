#include "engine/platform/window/Input.h"
#include "engine/scene/GameObject.h"
#include "framework/EscapeInputHelper.h"
#include "support/WorldFixture.h"

#include <limits>
#include <string>
#include <vector>

using Tarnwick::Helpers::EscapeInputHelper;

namespace {

class EscapeInputHelperTest : public spider::testing::WorldFixture {
protected:
    EscapeInputHelper& keys() { return *EscapeInputHelper::Get(); }

    // A handler on an object of its own that notes its name and answers `takes`.
    engine::GameObject* Handler(const std::string& name, int order, bool takes, int guid = -1) {
        engine::GameObject* owner = engine::GameObject::Create(name);
        keys().Append([this, name, takes] { asked.push_back(name); return takes; }, order, guid, owner);
        return owner;
    }

    void PressEscape() {
        engine::Input::Of(*world).QueueKey(engine::KeyCode::Escape, true);
        engine::Input::Of(*world).QueueKey(engine::KeyCode::Escape, false);
        Step();
    }

    std::vector<std::string> asked;
};

using Names = std::vector<std::string>;

// Ascending order, equal orders in registration order, and the walk stops at
// the first handler that takes the key.
TEST_F(EscapeInputHelperTest, AsksInAscendingOrderAndStopsAtTheFirstThatTakesTheKey) {
    struct Case {
        const char* what;
        bool frontTakes, defaultTakes;
        Names expected;
    };
    const Case cases[] = {
        {"nobody takes it: all asked", false, false, {"console", "front", "overlay", "default", "back"}},
        {"the default stack takes it", false, true, {"console", "front", "overlay", "default"}},
        {"the front stack takes it", true, true, {"console", "front"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keys().Clear();
        asked.clear();
        Handler("back", 10, false);
        Handler("default", 9, c.defaultTakes);
        Handler("front", 8, c.frontTakes);
        Handler("console", std::numeric_limits<int>::min(), false);
        Handler("overlay", 8, false);  // same order as the front stack, registered later
        PressEscape();
        EXPECT_EQ(asked, c.expected);
    }
}

TEST_F(EscapeInputHelperTest, NothingIsAskedWithoutAPressOfEscape) {
    Handler("default", 9, true);
    engine::Input::Of(*world).QueueKey(engine::KeyCode::Return, true);
    Step();
    Step();
    EXPECT_TRUE(asked.empty());
}

TEST_F(EscapeInputHelperTest, RegisteringTheSameOwnerAgainLeavesOneEntryAtTheNewOrder) {
    engine::GameObject* stack = Handler("stack", 20, false);
    Handler("other", 10, false);
    keys().Append([this] { asked.push_back("stack again"); return false; }, 5, -1, stack);
    PressEscape();
    EXPECT_EQ(asked, (Names{"stack again", "other"}));
}

TEST_F(EscapeInputHelperTest, RemovesByOwnerAndById) {
    engine::GameObject* a = Handler("a", 1, false, 7);
    Handler("b", 2, false, 7);
    Handler("c", 3, false, 8);
    Handler("d", 4, false, -1);
    keys().Remove(a);
    keys().Remove(7);
    PressEscape();
    EXPECT_EQ(asked, (Names{"c", "d"}));
}

// A handler whose owner is destroyed would reach a dead object: it is dropped.
TEST_F(EscapeInputHelperTest, AHandlerOfADestroyedOwnerIsNotAsked) {
    engine::GameObject* gone = Handler("gone", 1, true);
    Handler("kept", 2, true);
    engine::Object::Destroy(gone);
    PressEscape();
    EXPECT_EQ(asked, (Names{"kept"}));
}

TEST_F(EscapeInputHelperTest, AHandlerRemovedByAnEarlierOneDuringAPressIsNotAsked) {
    engine::GameObject* later = nullptr;
    engine::GameObject* first = engine::GameObject::Create("first");
    keys().Append([&] { asked.push_back("first"); keys().Remove(later); return false; }, 1, -1, first);
    later = Handler("later", 2, true);
    Handler("last", 3, true);
    PressEscape();
    EXPECT_EQ(asked, (Names{"first", "last"}));
}

// Busy keys are a set: one removal releases a key added twice. While any key
// is held a press is ignored; the console's own call asks anyway.
TEST_F(EscapeInputHelperTest, APressIsIgnoredWhileAnyBusyKeyIsHeld) {
    Handler("default", 9, true);
    keys().AppendBusy("7_Scene_Effect");
    keys().AppendBusy("7_Scene_Effect");
    keys().AppendBusy("queue");
    PressEscape();
    EXPECT_TRUE(asked.empty());
    keys().RemoveBusy("7_Scene_Effect");
    EXPECT_TRUE(keys().IsBusying());
    PressEscape();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(keys().EscapeKeyDown());
    EXPECT_EQ(asked, (Names{"default"}));
    keys().RemoveBusy("queue");
    keys().RemoveBusy("never held");
    EXPECT_FALSE(keys().IsBusying());
    PressEscape();
    EXPECT_EQ(asked, (Names{"default", "default"}));
}

}  // namespace
