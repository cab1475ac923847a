// Binding by path: the four FindType forms, and the child operations.
#include "BindingFixture.h"

#include "engine/scene/LayerMask.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "framework/TransformExtension.h"

#include <string>
#include <vector>

using Tarnwick::Extensions::TransformExtension;

namespace {

// Shares one small tree among the tests. Its two leaves differ in a single respect, the Image, so
// a lookup can fail either because a step of the path is missing or because the node lacks the
// component.
class FindTypeTest : public spider::testing::BindingFixture {
protected:
    // screen -> main_canvas -> root -> { close_button (Image), title (no Image) }
    void SetUp() override {
        // The base goes first, since nodes are created in the world it makes.
        BindingFixture::SetUp();
        screen = engine::GameObject::Create("screen")->transform();
        engine::Transform* root = Child(Child(screen, "main_canvas"), "root");
        close = Child(root, "close_button")->gameObject()->AddComponent<engine::Image>();
        Child(root, "title");
    }
    engine::Transform* screen = nullptr;
    // The component on close_button; comparing against this pointer proves that a lookup found
    // this very Image.
    engine::Image* close = nullptr;
};

TEST_F(FindTypeTest, PathAndHandlerIsTrueForAnyChildThereAndCallsOnlyWithAComponent) {
    struct Case {
        const char* path;
        bool result;
        int calls;
        bool logged;
    };
    // The result tells whether the path was found, and the call count whether the component was.
    // The title row separates the two: true with no call. In the last row the trailing slash
    // leaves an empty final step, which matches no child, so the lookup fails although
    // close_button exists.
    for (const Case& c : {Case{"main_canvas/root/close_button", true, 1, false},
                          Case{"main_canvas/root/title", true, 0, false},  // there, but no Image
                          Case{"main_canvas/missing/close_button", false, 0, true},
                          Case{"main_canvas/root/close_button/", false, 0, true}}) {
        SCOPED_TRACE(c.path);
        // Without this the last row could pass on the warning that the row before it logged.
        log.Clear();
        std::vector<engine::Image*> got;
        EXPECT_EQ(TransformExtension::FindType<engine::Image>(screen, c.path, [&](engine::Image* i) { got.push_back(i); }),
                  c.result);
        EXPECT_EQ(got.size(), static_cast<std::size_t>(c.calls));
        if (c.calls) {
            // front() needs a non-empty list, hence the guard on the expected calls.
            EXPECT_EQ(got.front(), close);
        }
        // A missing step binds nothing and is no error, but it is logged with the step.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "has no child"), c.logged);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
    // A null root gives false without reaching the handler. An empty handler is also accepted: the
    // child is there, so the answer is true, and invoking the empty std::function would throw.
    EXPECT_FALSE(TransformExtension::FindType<engine::Image>(nullptr, "root", [](engine::Image*) { FAIL(); }));
    EXPECT_TRUE(TransformExtension::FindType<engine::Image>(screen, "main_canvas/root/close_button",
                                                            std::function<void(engine::Image*)>{}));
}

TEST_F(FindTypeTest, PathAndOutValueIsTrueOnlyWithTheComponentAndClearsTheValueOtherwise) {
    for (const char* path : {"main_canvas/root/title", "main_canvas/nothing", "main_canvas/root/close_button"}) {
        SCOPED_TRACE(path);
        engine::Image* out = close;  // what a miss must clear
        const bool found = TransformExtension::FindType<engine::Image>(screen, path, out);
        // Result and out value must agree: true with a pointer, false with null.
        EXPECT_EQ(found, out != nullptr);
        // The std::string makes this a comparison of characters; two const char pointers would
        // compare addresses.
        EXPECT_EQ(out, std::string(path) == "main_canvas/root/close_button" ? close : nullptr);
    }
    engine::Image* out = close;
    EXPECT_FALSE(TransformExtension::FindType<engine::Image>(nullptr, "main_canvas", out));
    EXPECT_EQ(out, nullptr);
    // Nodes bind as themselves.
    engine::GameObject* node = nullptr;
    // A GameObject is no component, so this lookup has to hand back the node at the path; title
    // serves because it needs no Image.
    EXPECT_TRUE(TransformExtension::FindType<engine::GameObject>(screen, "main_canvas/root/title", node));
    EXPECT_EQ(node->name(), "title");
}

TEST_F(FindTypeTest, NodeFormsLookAtTheNodeItself) {
    engine::Transform* button = close->transform();
    int calls = 0;
    // Without a path the search covers the given node alone.
    EXPECT_TRUE(TransformExtension::FindType<engine::Image>(button, [&](engine::Image* i) {
        EXPECT_EQ(i, close);
        ++calls;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(TransformExtension::FindType<engine::Text>(button, [](engine::Text*) { FAIL(); }));
    EXPECT_FALSE(TransformExtension::FindType<engine::Image>(nullptr, [](engine::Image*) { FAIL(); }));

    engine::Image* image = nullptr;
    EXPECT_TRUE(TransformExtension::FindType<engine::Image>(button, image));
    EXPECT_EQ(image, close);
    // A Text that does exist on another node gives the out value a non-null start, so the null
    // below shows that the miss cleared it.
    engine::Text* text = Child(screen, "label")->gameObject()->AddComponent<engine::Text>();
    EXPECT_FALSE(TransformExtension::FindType<engine::Text>(button, text));
    EXPECT_EQ(text, nullptr);
}

TEST_F(FindTypeTest, ChildListsAndIndexedChildren) {
    // A -> B -> C, and A -> D: every descendant, each child after its own.
    engine::Transform* a = engine::GameObject::Create("A")->transform();
    engine::Transform* b = Child(a, "B");
    engine::Transform* c = Child(b, "C");
    engine::Transform* d = Child(a, "D");
    // C comes before its parent B, then D follows; the starting node A is not in the list.
    EXPECT_EQ(TransformExtension::GetAllChilds(a), (std::vector<engine::Transform*>{c, b, d}));
    EXPECT_EQ(TransformExtension::GetChilds(a), (std::vector<engine::Transform*>{b, d}));
    EXPECT_TRUE(TransformExtension::GetAllChilds(c).empty());

    for (int index : {-1, 0, 1, 2}) {
        SCOPED_TRACE(index);
        // Starts as the parent, a value that is never right here, so a failed call that left it
        // alone would show.
        engine::Transform* child = a;
        // A has two children, so 0 and 1 are valid, while -1 and 2 fall just outside on either
        // side and must give false and null.
        EXPECT_EQ(TransformExtension::FindChild(a, index, child), index == 0 || index == 1);
        EXPECT_EQ(child, index == 0 ? b : index == 1 ? d : nullptr);
    }
}

TEST_F(FindTypeTest, DestroyChildDestroysEveryDirectChildAtTheFramesEnd) {
    // Taken before the children are destroyed, because the way to root leads through one of them.
    engine::Transform* root = close->transform()->parent();
    TransformExtension::DestroyChild(root);
    TransformExtension::DestroyChild(close->transform());  // no children: nothing
    TransformExtension::DestroyChild(nullptr);
    // Destruction is deferred, which is why close could still be used above. This step runs the
    // frame whose end removes the children.
    Step(0.01);
    EXPECT_EQ(root->childCount(), 0);
    // The parent itself stays in the tree.
    EXPECT_NE(screen->Find("main_canvas/root"), nullptr);
}

TEST_F(FindTypeTest, VisibleLayerChangesTheNodeOnlyAndKnowsTheBuiltInNames) {
    engine::Transform* root = screen->Find("main_canvas/root");
    // The number overload; the calls below use the one that takes a name.
    TransformExtension::UpdateVisableLayer(root, 8);
    EXPECT_EQ(root->gameObject()->layer(), 8);
    EXPECT_EQ(close->gameObject()->layer(), 0) << "children keep theirs";
    TransformExtension::UpdateVisableLayer(root, "UI");
    EXPECT_EQ(root->gameObject()->layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(root->gameObject()->layer(), 5);
    // An unknown name leaves the layer at 5 from the call before, and the warning carries the
    // name.
    TransformExtension::UpdateVisableLayer(root, "No Such Layer");
    EXPECT_EQ(root->gameObject()->layer(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No Such Layer"));
}

}  // namespace
