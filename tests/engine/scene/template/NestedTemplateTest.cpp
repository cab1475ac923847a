/*
 * Builds screens out of templates that nest other templates, and checks names, values, references
 * and log messages of the resulting tree. Values arrive in layers: the innermost template first,
 * then the overrides of each instance around it, and last what Awake writes when the finished tree
 * wakes. A path in an override names a node of the nested template, while a reference is resolved
 * from the root of the template it is written in. Parsing does not look up nested names; that
 * happens on building, where bad nesting is reported and the rest of the tree still gets built.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "support/WorldFixture.h"

#include <functional>
#include <string>

using namespace engine;

namespace {

// A text, a colour and a picture: what kit labels and images carry.
struct Label : Component {
    std::string text;
    // White unless the template says otherwise, so a colour read or overridden is easy to tell
    // from an untouched one.
    Color color{1, 1, 1, 1};
    SpritePtr sprite;
};
// Stands in for a localised label: when it wakes it writes its key's text
// over its label's.
struct KeyedLabel : Component {
    std::string key;
    void Awake() override {
        // Without a key the label keeps its text, which is why the plain button, whose KeyedLabel
        // has none, still reads "OK". With a key the text is overwritten whatever the overrides
        // had put there.
        if (auto* label = GetComponent<Label>(); label && !key.empty()) label->text = "text of " + key;
    }
};
// A reference to another object of the tree.
struct Link : Component {
    Handle<GameObject> target;
};

// The registry is global and SetUp calls this for each test, so the callbacks hold no state of a
// single test.
void Register() {
    auto& r = ComponentRegistry::Global();
    r.Register<Label>("Label", [](Label& l, TemplateFields& f) {
        f.Field("text", l.text);
        f.Field("color", l.color);
        f.Field("sprite", l.sprite);
    });
    r.Register<KeyedLabel>("KeyedLabel", [](KeyedLabel& k, TemplateFields& f) { f.Field("key", k.key); });
    r.Register<Link>("Link", [](Link& l, TemplateFields& f) {
        // A reference is handed over as its current object, from which a path can be written, and
        // a setter that receives the object found for a path. The setter captures the component by
        // reference, so it is good only while that component lives.
        f.Ref<GameObject>("target", l.target.get(), [&l](GameObject* g) { l.target = g; });
    });
}

// A button: a coloured face pointing at its label, a label and an icon.
const char* kButton = R"({
  "name": "button", "rectTransform": {"sizeDelta": [300, 100]},
  "components": [{"type": "Label", "color": "#FF8800"}, {"type": "Link", "target": "label"}],
  "children": [
    {"name": "label", "rectTransform": {}, "components": [{"type": "Label", "text": "OK"}, {"type": "KeyedLabel"}]},
    {"name": "icon", "rectTransform": {}, "components": [{"type": "Label", "sprite": "star.png"}]}
  ]})";

// A panel with a header and the button as its close button, relabelled.
const char* kPanel = R"({
  "name": "panel", "rectTransform": {"sizeDelta": [800, 600]},
  "children": [
    {"name": "header", "rectTransform": {},
     "children": [{"name": "title", "rectTransform": {}, "components": [{"type": "Label", "text": "Title"}]}]},
    {"template": "button.prefab", "name": "close", "rectTransform": {"anchoredPosition": [350, 250]},
     "overrides": {"label": {"Label": {"text": "X"}}}}
  ]})";

// A button whose label is localised by default.
const char* kKeyedButton = R"({
  "template": "button.prefab", "name": "keyed_button",
  "overrides": {"label": {"KeyedLabel": {"key": "OK_Button"}}}})";

class NestedTemplateTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Register();
        // The order of these calls is free, since nested names are looked up on building; the
        // panel and the keyed button merely need button.prefab to be there by then.
        Add("button.prefab", kButton);
        Add("panel.prefab", kPanel);
        Add("keyed_button.prefab", kKeyedButton);
        for (const char* name : {"star.png", "coin.png"}) resolver.AddSprite(Sprite::OfSize(name, 64, 64));
    }
    // A failed ASSERT returns from this helper alone, not from the test that called it; the name
    // in the message tells which template was at fault.
    void Add(const std::string& name, const std::string& text) {
        TemplatePtr t = TemplateLoader::Parse(text, name);
        ASSERT_NE(t, nullptr) << name;
        resolver.AddTemplate(name, t);
    }
    // A screen holding the given nodes, built and woken.
    GameObject* Screen(const std::string& children) {
        // Takes the text of one or more nodes separated by commas. References and overrides in
        // that text are written in the screen, so their targets are paths from the screen's root.
        return loader.InstantiateText(R"({"name": "screen", "rectTransform": {}, "children": [)" + children + "]}");
    }
    static GameObject* At(GameObject* root, const std::string& path) {
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextAt(GameObject* root, const std::string& path) {
        GameObject* go = At(root, path);
        return go && go->GetComponent<Label>() ? go->GetComponent<Label>()->text : "<none>";
    }
    // Looks for a part of the message, so the tests name the telling words and not the full
    // wording.
    int Count(const std::string& fragment) const {
        int n = 0;
        for (auto& r : log.Records())
            if (r.message.find(fragment) != std::string::npos) ++n;
        return n;
    }

    // Must come before the loader, which is given its address as it is constructed.
    MemoryAssetResolver resolver;
    TemplateLoader loader{&resolver};
};

}  // namespace

// Each case nests one button with a different change and inspects the built instance. Keys on the
// node itself and an override of "" or "." both reach the instance's root.
TEST_F(NestedTemplateTest, OverridesReachAnyFieldByNodePath) {
    struct Case {
        const char* name;
        std::string node;
        std::function<void(GameObject* b)> check;
    } cases[] = {
        {"name and placement on the node",
         R"({"template": "button.prefab", "name": "ok",
             "rectTransform": {"anchoredPosition": [10, 20], "sizeDelta": [400, 120]}})",
         [](GameObject* b) {
             EXPECT_EQ(b->name(), "ok");
             EXPECT_EQ(b->rectTransform()->anchoredPosition(), (Vector2{10, 20}));
             // The template's own size is 300 by 100, so 400 by 120 shows that the node's
             // rectTransform is applied after the template's.
             EXPECT_EQ(b->rectTransform()->sizeDelta(), (Vector2{400, 120}));
         }},
        {"the same through an override of the root",
         R"({"template": "button.prefab",
             "overrides": {"": {"name": "ok", "rectTransform": {"anchoredPosition": [10, 20]}}}})",
         [](GameObject* b) {
             EXPECT_EQ(b->name(), "ok");
             EXPECT_EQ(b->rectTransform()->anchoredPosition(), (Vector2{10, 20}));
             EXPECT_EQ(b->rectTransform()->sizeDelta(), (Vector2{300, 100})) << "keys not named stay";
         }},
        {"a child's text", R"({"template": "button.prefab", "overrides": {"label": {"Label": {"text": "Retry"}}}})",
         [](GameObject* b) { EXPECT_EQ(TextAt(b, "label"), "Retry"); }},
        {"the root's colour", R"({"template": "button.prefab", "overrides": {".": {"Label": {"color": "#00FF00"}}}})",
         [](GameObject* b) { EXPECT_EQ(b->GetComponent<Label>()->color, (Color{0, 1, 0, 1})); }},
        {"a child's picture", R"({"template": "button.prefab", "overrides": {"icon": {"Label": {"sprite": "coin.png"}}}})",
         [](GameObject* b) { EXPECT_EQ(At(b, "icon")->GetComponent<Label>()->sprite->name, "coin.png"); }},
        {"a child switched off", R"({"template": "button.prefab", "overrides": {"#1": {"active": false}}})",
         [](GameObject* b) {
             // The override was addressed as "#1": children count from 0, so that is the icon, and
             // the label before it stays on.
             EXPECT_FALSE(At(b, "icon")->activeSelf());
             EXPECT_TRUE(At(b, "label")->activeInHierarchy());
         }},
        {"the instance switched off", R"({"template": "button.prefab", "active": false})",
         [](GameObject* b) { EXPECT_FALSE(b->activeSelf()); }},
        {"a localised label's key", R"({"template": "button.prefab",
             "overrides": {"label": {"KeyedLabel": {"key": "Retry_Button"}}}})",
         [](GameObject* b) { EXPECT_EQ(TextAt(b, "label"), "text of Retry_Button"); }},
        {"a component switched off", R"({"template": "button.prefab",
             "overrides": {"label": {"KeyedLabel": {"enabled": false}}}})",
         [](GameObject* b) { EXPECT_FALSE(At(b, "label")->GetComponent<KeyedLabel>()->enabled()); }},
        {"paths name the template's nodes, whatever an override renames", R"({"template": "button.prefab",
             "overrides": {"label": {"name": "icon"}, "icon": {"Label": {"text": "i"}}}})",
         [](GameObject* b) {
             // After the rename both children are called "icon", so a search by name would be
             // ambiguous and the check goes by index. The text "i" must land on child 1, the
             // template's icon, although child 0 now bears that name too.
             EXPECT_EQ(b->transform()->GetChild(0)->name(), "icon");
             EXPECT_EQ(b->transform()->GetChild(0)->GetComponent<Label>()->text, "OK");
             EXPECT_EQ(b->transform()->GetChild(1)->GetComponent<Label>()->text, "i");
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Captures this case's messages alone, so that each one is reported under the case's
        // trace; a valid override must log nothing.
        LogCapture caseLog;
        GameObject* screen = Screen(c.node);
        ASSERT_NE(screen, nullptr);
        // Stops here if the instance was skipped, as GetChild(0) below relies on there being one.
        ASSERT_EQ(screen->transform()->childCount(), 1);
        c.check(screen->transform()->GetChild(0)->gameObject());
        for (auto& r : caseLog.Records()) ADD_FAILURE() << r.message;
        // Removed at once, without waiting for a frame, so the next case does not start beside
        // this screen.
        Object::DestroyImmediate(screen);
    }
}

// The nested template's values, then each enclosing instance's overrides from
// the inside out, then what components do when they wake.
TEST_F(NestedTemplateTest, OuterOverridesWinAndWakingComesLast) {
    GameObject* screen = Screen(R"(
        {"template": "panel.prefab", "name": "plain"},
        {"template": "panel.prefab", "name": "relabelled",
         "overrides": {"close/label": {"Label": {"text": "Close"}}, "header/title": {"Label": {"text": "Options"}}}},
        {"template": "keyed_button.prefab", "name": "text_only",
         "overrides": {"label": {"Label": {"text": "Retry"}}}},
        {"template": "keyed_button.prefab", "name": "new_key",
         "overrides": {"label": {"KeyedLabel": {"key": "Retry_Button"}}}})");
    ASSERT_NE(screen, nullptr);
    // The button says "OK" and the panel's override turns it into "X". With no override on the
    // screen, the panel's word is the last.
    EXPECT_EQ(TextAt(screen, "plain/close/label"), "X");
    EXPECT_EQ(TextAt(screen, "plain/header/title"), "Title");
    // Three layers on one field: "OK" from the button, "X" from the panel, "Close" from the
    // screen. Applied from the outside in, it would end as "X".
    EXPECT_EQ(TextAt(screen, "relabelled/close/label"), "Close");
    EXPECT_EQ(TextAt(screen, "relabelled/header/title"), "Options");
    // The panel placed its close button there; overriding the label below it does not reset that.
    EXPECT_EQ(At(screen, "relabelled/close")->rectTransform()->anchoredPosition(), (Vector2{350, 250}));
    // A localised label writes its key's text when it wakes, after every
    // override: on it a text override alone does not stand, a key does.
    EXPECT_EQ(TextAt(screen, "text_only/label"), "text of OK_Button");
    // The keyed button set OK_Button, the screen replaced it with Retry_Button, and Awake then
    // read the replaced key. Waking before the overrides would have left the text of the old key.
    EXPECT_EQ(TextAt(screen, "new_key/label"), "text of Retry_Button");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A reference is a path from the root of the template it is written in.
TEST_F(NestedTemplateTest, ReferencesBindInTheTemplateThatWritesThem) {
    // The root of this template is itself an instance. Its override says "icon", which is read
    // from that root and not from the screen where the template ends up.
    Add("linked_button.prefab", R"({"template": "button.prefab", "name": "linked",
                                    "overrides": {"": {"Link": {"target": "icon"}}}})");
    GameObject* screen = Screen(R"(
        {"template": "button.prefab", "name": "ok"},
        {"template": "button.prefab", "name": "cancel", "overrides": {"": {"Link": {"target": "ok/label"}}},
         "children": [{"name": "badge", "rectTransform": {}, "components": [{"type": "Link", "target": "ok"}]}]},
        {"template": "linked_button.prefab"})");
    ASSERT_NE(screen, nullptr);
    // Follows each pointer unchecked, so the path must lead to an object that has a Link.
    auto target = [&](const std::string& path) { return At(screen, path)->GetComponent<Link>()->target.get(); };
    // The button's own "label" was written in button.prefab. Read from the screen's root it would
    // find nothing, as the screen has no child of that name.
    EXPECT_EQ(target("ok"), At(screen, "ok/label")) << "inside its own instance";
    EXPECT_EQ(target("cancel"), At(screen, "ok/label")) << "an override: from the screen's root";
    // The badge is written on the screen but placed below the instance, so where a node ends up
    // does not decide where its references start.
    EXPECT_EQ(target("cancel/badge"), At(screen, "ok")) << "an added child: from the screen's root";
    EXPECT_EQ(target("linked"), At(screen, "linked/icon")) << "from the root of the template that is an instance";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(NestedTemplateTest, MissingCircularAndWrongNestingIsReportedAndSkipped) {
    // Two templates that nest each other still parse, because a circle is only found when one is
    // built.
    Add("a.prefab", R"({"name": "a", "children": [{"template": "b.prefab"}]})");
    Add("b.prefab", R"({"name": "b", "children": [{"template": "a.prefab"}]})");
    Add("self.prefab", R"({"template": "self.prefab"})");
    struct Case {
        const char* node;
        const char* message;
        // Children of the screen, the sibling included: 1 means the node was left out, 2 that it
        // was built. A bad override, flag or key costs just itself, and the instance stays. For
        // the circle through a.prefab it is 2 as well: a and b are built and the second a is cut.
        // A template that is an instance of itself yields no node, hence 1.
        int childrenBuilt;
    } cases[] = {
        {R"({"template": "nope.prefab"})", "template 'nope.prefab' not found", 1},
        {R"({"template": "a.prefab"})", "'a.prefab' -> 'b.prefab' -> 'a.prefab'", 2},
        {R"({"template": "self.prefab"})", "'self.prefab' -> 'self.prefab'", 1},
        {R"({"template": 5})", "'template' is not a template name", 1},
        {R"({"template": "button.prefab", "overrides": {"lable": {"active": false}}})", "'lable' in 'button': no such",
         2},
        {R"({"template": "button.prefab", "overrides": {"icon": {"Link": {"target": "."}}}})",
         "'icon' has no Link component", 2},
        {R"({"template": "button.prefab", "overrides": {"icon": 3}})", "override of 'icon' in 'button' is not", 2},
        {R"({"template": "button.prefab", "overrides": {"icon": {"Label": {"text": 3}}}})",
         "invalid value for Label.text", 2},
        {R"({"template": "button.prefab", "overrides": []})", "'overrides' of 'button' is not an object", 2},
        {R"({"template": "button.prefab", "extra": 1})", "unknown node key 'extra'", 2},
        {R"({"template": "button.prefab", "active": "no"})", "invalid value for 'active' of 'button'", 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.node);
        // One node beside a sibling: the rest of the screen is built, its
        // references still paths from the screen's root.
        GameObject* screen = Screen(std::string(c.node) + R"(, {"name": "sibling", "rectTransform": {},
                                    "components": [{"type": "Link", "target": "sibling"}]})");
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(At(screen, "sibling"), nullptr);
        // The sibling comes after the bad node and must still bind from the screen's root, which
        // shows that skipping a template leaves no trace in how later paths are read.
        EXPECT_EQ(At(screen, "sibling")->GetComponent<Link>()->target.get(), At(screen, "sibling"));
        EXPECT_EQ(screen->transform()->childCount(), c.childrenBuilt);
        // The log is not cleared between cases, so each fragment has to be unique within the whole
        // table.
        EXPECT_EQ(Count(c.message), 1);
        Object::DestroyImmediate(screen);
    }
    // Without a resolver a nested template counts as not found; the tree around it is built all
    // the same.
    TemplateLoader noResolver;
    EXPECT_NE(noResolver.InstantiateText(R"({"name": "s", "children": [{"template": "button.prefab"}]})"), nullptr);
    EXPECT_EQ(Count("template 'button.prefab' not found"), 1);
}

TEST_F(NestedTemplateTest, DepthAndInstanceCountStayBoundedThroughNesting) {
    // A chain of templates each nesting the next: nodes past the depth limit
    // are cut off wherever the template boundaries fall.
    for (int i = 0; i < 200; ++i)
        Add("chain_" + std::to_string(i) + ".prefab",
            R"({"name": "c", "rectTransform": {}, "children": [{"template": "chain_)" + std::to_string(i + 1) +
                R"(.prefab"}]})");
    // The chain is longer than the limit, so the build is cut off before it could reach chain_200,
    // a name that was never added.
    GameObject* chain = Screen(R"({"template": "chain_0.prefab"})");
    ASSERT_NE(chain, nullptr);
    int depth = 0;
    // Walks down the first children and counts the steps. The screen is 0 and the root of chain_0
    // is 1, so 128 is the root of chain_127.
    for (Transform* t = chain->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
    EXPECT_EQ(depth, 128);
    // Reported once, and the part above the limit remains usable.
    EXPECT_EQ(Count("nested deeper than 128"), 1);

    // Each level nests the next twice: 2^14 instances if nothing stopped it.
    for (int i = 0; i < 14; ++i) {
        std::string next = R"({"template": "fan_)" + std::to_string(i + 1) + R"(.prefab"})";
        Add("fan_" + std::to_string(i) + ".prefab",
            R"({"name": "f", "rectTransform": {}, "children": [)" + next + "," + next + "]}");
    }
    // The leaf nests nothing, so the fan is finite: it is its width that the count limit has to
    // stop, as its depth is far below 128.
    Add("fan_14.prefab", R"({"name": "leaf", "rectTransform": {}})");
    GameObject* fan = Screen(R"({"template": "fan_0.prefab"})");
    ASSERT_NE(fan, nullptr);
    // One for the screen and one node for each of the 1024 instances allowed. The same loader has
    // just built the chain, so the count starts afresh with each build. Passing true includes
    // inactive objects.
    EXPECT_EQ(fan->GetComponentsInChildren<Transform>(true).size(), 1u + 1024u);
    // Many instances are refused after the limit is reached, yet the log holds a single message
    // about it.
    EXPECT_EQ(Count("more than 1024 nested templates"), 1);
}

// Write gives the expanded tree, which builds the same without the nested
// templates; a clone keeps every override and binds into itself.
TEST_F(NestedTemplateTest, WriteExpandsInstancesAndCloneKeepsTheirOverrides) {
    GameObject* screen = Screen(R"(
        {"template": "panel.prefab", "overrides": {"header/title": {"Label": {"text": "Options"}}}},
        {"template": "button.prefab", "name": "ok", "overrides": {"": {"Link": {"target": "panel/close/icon"}}}})");
    ASSERT_NE(screen, nullptr);
    auto written = loader.Write(screen);
    // Searched with its quotes, so it matches the key and not the word inside some value.
    EXPECT_EQ(written.dump().find("\"template\""), std::string::npos);
    // The node gave no name of its own, so it took that of the template's root.
    EXPECT_EQ(written["children"][0]["name"], "panel");
    // Index 1 is the Link, as the button lists its Label first. The path reads from the screen's
    // root, which is the root of what was written.
    EXPECT_EQ(written["children"][1]["components"][1]["target"], "panel/close/icon");

    MemoryAssetResolver picturesOnly;  // nothing left to nest
    // The one picture this tree uses. A nested name left in the text could not be found here, and
    // the second write would then differ.
    picturesOnly.AddSprite(resolver.FindSprite("star.png"));
    TemplateLoader plain(&picturesOnly);
    GameObject* again = plain.InstantiateText(written.dump());
    ASSERT_NE(again, nullptr);
    auto rewritten = plain.Write(again);
    // Levels the root names in both, so that the comparison covers everything except what building
    // may do to the root's name.
    written["name"] = rewritten["name"] = "x";
    EXPECT_EQ(written.dump(), rewritten.dump());

    GameObject* copy = Instantiate(screen);
    EXPECT_EQ(TextAt(copy, "panel/header/title"), "Options");
    EXPECT_EQ(TextAt(copy, "panel/close/label"), "X");
    // The link crosses from one instance into another, and in the copy it must lead to the copy's
    // own icon and not back to the original's.
    EXPECT_EQ(At(copy, "ok")->GetComponent<Link>()->target.get(), At(copy, "panel/close/icon"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A template whose root is an instance, built on its own: its name gets
// "(Clone)", and its active flag still waits until everything is bound.
TEST_F(NestedTemplateTest, ATemplateThatIsAnInstanceBuildsOnItsOwn) {
    // Three templates share a single root node here: this one, the keyed button and the button.
    // The name and the active flag come from the outermost, the key from the middle one and the
    // text "OK" from the innermost.
    Add("hidden_button.prefab", R"({"template": "keyed_button.prefab", "name": "hidden", "active": false})");
    TemplatePtr t = resolver.FindTemplate("hidden_button.prefab");
    GameObject* go = loader.Instantiate(*t);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "hidden(Clone)");
    EXPECT_FALSE(go->activeSelf());
    // The key is already set by now, so "OK" shows that Awake has not run: an object built
    // inactive does not wake.
    EXPECT_EQ(TextAt(go, "label"), "OK") << "not woken yet";
    // Wakes the tree before it returns, so the text can be checked without a frame in between.
    go->SetActive(true);
    EXPECT_EQ(TextAt(go, "label"), "text of OK_Button");
}
