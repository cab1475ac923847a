/*
 * Checks the path from JSON templates to live object trees and back: parsing, building, binding
 * references by path, reporting bad input, writing out, cloning and nesting one template in
 * another. Most tests start from the one scene text below, which the loader turns into objects
 * using component types from the global registry and assets from the resolver. So the game-side
 * component has to be registered, and the sprite added, before a scene is loaded. Two tests go on
 * to click the built buttons, to show that loaded trees also work.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "UiFixture.h"

using namespace engine;

namespace {

// A game-side component with its own template fields and a reference.
struct Binder : Component {
    int speed = 0;
    std::string label;
    // Handles do not own what they point at. One is set from the template by path, the other by
    // the tests in code, to point inside or outside the tree being cloned.
    Handle<Button> button;
    Handle<GameObject> elsewhere;
    bool buttonSetBeforeAwake = false;
    // Notes whether the reference was already there when the hook ran. If the loader called Awake
    // before binding, this would stay false.
    void Awake() override { buttonSetBeforeAwake = button.get() != nullptr; }
};

// The registry is global while SetUp runs for every test, so the static flag keeps the
// registration to once per process.
void RegisterBinder() {
    static bool done = false;
    if (done) return;
    done = true;
    // This one callback names the fields for loading, writing and cloning alike. A new field has
    // to be listed here too, or it will not be carried over by any of them.
    ComponentRegistry::Global().Register<Binder>("Binder", [](Binder& b, TemplateFields& f) {
        f.Field("speed", b.speed);
        f.Field("label", b.label);
        // A reference is given as its current target plus a setter, so the loader can first build
        // the whole tree and call the setter later, once the path can be resolved.
        f.Ref<Button>("button", b.button.get(), [&b](Button* x) { b.button = x; });
        f.Ref<GameObject>("elsewhere", b.elsewhere.get(), [&b](GameObject* x) { b.elsewhere = x; });
    });
}

// Reference paths start below the root node, as in "main_canvas/root/close_button", without
// "play_scene". The Binder's button and the list's content are both declared deeper than the
// components naming them, so binding has to wait until the tree is built. FancyGlow and type_hint
// are unknown to the loader on purpose: the tests check that they are reported and skipped.
const char* kScene = R"({
  "name": "play_scene",
  "transform": {"localPosition": [0, 0, 0]},
  "children": [{
    "name": "main_canvas",
    "rectTransform": {},
    "components": [
      {"type": "Canvas", "sortingOrder": 300},
      {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "screenMatchMode": "Expand"},
      {"type": "GraphicRaycaster"}
    ],
    "children": [{
      "name": "root",
      "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Binder", "speed": 7, "label": "hi", "button": "main_canvas/root/close_button"}],
      "children": [
        {"name": "close_button",
         "rectTransform": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                           "anchoredPosition": [-20, -20], "sizeDelta": [120, 120]},
         "components": [
           {"type": "Image", "sprite": "btn_close.png", "color": "#FFFFFFCC", "type_hint": 1},
           {"type": "Button", "transition": "Scale", "pressedScale": 0.85},
           {"type": "FancyGlow", "strength": 3}
         ],
         "children": [{"name": "label", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       "components": [{"type": "Text", "text": "X", "fontSize": 48, "alignment": "MiddleCenter",
                                       "raycastTarget": false}]}]},
        {"name": "hidden_panel", "active": false, "rectTransform": {}},
        {"name": "list", "rectTransform": {"sizeDelta": [400, 600]},
         "components": [{"type": "ScrollRect", "content": "main_canvas/root/list/Content", "horizontal": false,
                         "movementType": "Clamped"}],
         "children": [{"name": "Content", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
                       "components": [{"type": "VerticalLayoutGroup", "spacing": 8, "padding": [1, 2, 3, 4]},
                                      {"type": "Image", "enabled": false}]}]}
      ]
    }]
  }]
})";

class TemplateTest : public spider::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterBinder();
        // The scene's Image looks its sprite up by this name. Without it, the load would report a
        // missing asset and the image would have no such sprite.
        resolver.AddSprite(Sprite::OfSize("btn_close.png", 120, 120));
    }
    MemoryAssetResolver resolver;
};

}  // namespace

TEST_F(TemplateTest, InstantiatesATreeBindsByPathAndRoundTrips) {
    TemplateLoader loader(&resolver);
    auto holder = GameObject::Create("scenes");
    // Moving the holder off the origin tells a kept local position from a kept world position. In
    // the second case the scene would end up at a local x of -5.
    holder->transform()->SetLocalPosition({5, 0, 0});
    GameObject* scene = loader.InstantiateText(kScene, holder->transform());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "play_scene(Clone)");
    EXPECT_EQ(scene->transform()->parent(), holder->transform());
    EXPECT_EQ(scene->transform()->localPosition(), (Vector3{0, 0, 0}));  // local placement kept

    Transform* close = scene->transform()->Find("main_canvas/root/close_button");
    ASSERT_NE(close, nullptr);
    auto* image = close->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite()->name, "btn_close.png");
    // The alpha byte CC is 204, and 204 / 255 is 0.8.
    EXPECT_NEAR(image->color().a, 0.8f, 1e-6f);
    auto* button = close->GetComponent<Button>();
    EXPECT_EQ(button->transition(), Selectable::Transition::Scale);
    EXPECT_FLOAT_EQ(button->pressedScale(), 0.85f);
    EXPECT_EQ(button->targetGraphic(), image);  // defaulted to the graphic on its object
    auto* label = scene->transform()->Find("main_canvas/root/close_button/label")->GetComponent<Text>();
    EXPECT_EQ(label->text(), "X");
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(label->raycastTarget());
    auto* binder = scene->transform()->Find("main_canvas/root")->GetComponent<Binder>();
    EXPECT_EQ(binder->speed, 7);
    EXPECT_EQ(binder->button.get(), button);
    EXPECT_TRUE(binder->buttonSetBeforeAwake);  // hooks run after references are bound
    auto* scroll = scene->transform()->Find("main_canvas/root/list")->GetComponent<ScrollRect>();
    // The list names its own child, an object that did not yet exist when the ScrollRect was read.
    EXPECT_EQ(scroll->content(), scene->transform()->Find("main_canvas/root/list/Content"));
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    auto* content = scroll->content()->gameObject();
    EXPECT_EQ(content->GetComponent<VerticalLayoutGroup>()->padding(), (RectOffset{1, 2, 3, 4}));
    EXPECT_FALSE(content->GetComponent<Image>()->enabled());
    EXPECT_FALSE(scene->transform()->Find("main_canvas/root/hidden_panel")->gameObject()->activeSelf());
    EXPECT_EQ(scene->transform()->Find("main_canvas")->GetComponent<Canvas>()->sortingOrder(), 300);

    // The close button works and sits in the top-right corner.
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // Lets layout and the canvas settle before the driver looks for the button on screen.
    Step();
    UiDriver ui(*world);
    EXPECT_TRUE(ui.Click("main_canvas/root/close_button"));
    EXPECT_EQ(clicks, 1);
    // The anchor is the corner (1080, 1920), the button is inset by 20, and half its size is 60,
    // so the centre is (1000, 1840).
    EXPECT_EQ(ui.ScreenCenter(close->gameObject()), (Vector2{1080 - 20 - 60, 1920 - 20 - 60}));

    // Written back and loaded again, the tree writes the same.
    auto written = loader.Write(scene);
    GameObject* again = loader.InstantiateText(written.dump(), holder->transform());
    ASSERT_NE(again, nullptr);
    auto rewritten = loader.Write(again);
    // Instantiating adds "(Clone)" to the root's name, so the two names differ by design. They are
    // made equal so that the comparison covers everything else.
    written["name"] = rewritten["name"] = "x";
    EXPECT_EQ(written.dump(), rewritten.dump());
    // Both trees hang under the same holder with the same inner paths. The second Binder must find
    // the button in its own tree, not the one in the first.
    EXPECT_EQ(again->transform()->Find("main_canvas/root")->GetComponent<Binder>()->button.get(),
              again->transform()->Find("main_canvas/root/close_button")->GetComponent<Button>());
}

TEST_F(TemplateTest, UnknownTypesAndPropertiesAreReportedOnceAndSkipped) {
    TemplateLoader loader(&resolver);
    // The second argument names the source, and the loader repeats it in its messages, which the
    // counts below rely on.
    auto t = TemplateLoader::Parse(kScene, "play_scene.prefab");
    ASSERT_NE(t, nullptr);
    GameObject* a = loader.Instantiate(*t);
    GameObject* b = loader.Instantiate(*t);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Counts over the whole log of the test so far and not only the latest call, so a fragment has
    // to be specific to one problem.
    auto count = [&](const std::string& fragment) {
        int n = 0;
        for (auto& r : log.Records())
            if (r.message.find(fragment) != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(count("unknown component type 'FancyGlow'"), 1);
    EXPECT_EQ(count("unknown property 'type_hint' of Image"), 1);
    // One mention for the unknown type and one for the unknown property, though the template was
    // built twice. A message per instance would make it 4.
    EXPECT_EQ(count("play_scene.prefab"), 2);
    // The rest of the object is built all the same.
    EXPECT_NE(b->transform()->Find("main_canvas/root/close_button")->GetComponent<Button>(), nullptr);

    // Each row holds one mistake inside otherwise valid JSON. Such a mistake costs only the bad
    // part: an object is still returned, with one message naming the problem.
    struct Bad {
        const char* json;
        const char* message;
    } bad[] = {
        {R"({"name": "a", "components": [{"type": "Image", "color": 5}]})", "invalid value for Image.color"},
        {R"({"name": "a", "components": [{"type": "Image", "sprite": "missing.png"}]})",
         "asset 'missing.png' not found"},
        {R"({"name": "a", "components": [{"type": "ScrollRect", "content": "no/such"}]})",
         "reference 'no/such' not found"},
        {R"({"name": "a", "rectTransform": {"sizeDelta": "big"}})", "invalid value for Transform.sizeDelta"},
        {R"({"name": "a", "children": [3]})", "a child is not a node object"},
        {R"({"name": "a", "extra": 1})", "unknown node key 'extra'"},
    };
    for (auto& c : bad) {
        EXPECT_NE(loader.InstantiateText(c.json), nullptr) << c.json;
        // The log is not cleared between rows, so the expected fragments must differ from one
        // another for a count of 1 to hold.
        EXPECT_EQ(count(c.message), 1) << c.json;
    }
    // Text that cannot be parsed at all gives null, and so does valid JSON whose top level is an
    // array instead of a node object.
    EXPECT_EQ(TemplateLoader::Parse("{not json", "broken"), nullptr);
    EXPECT_EQ(TemplateLoader::Parse("[1, 2]", "list"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "template 'broken'"));
}

TEST_F(TemplateTest, CloneCopiesALiveTreeWithInnerAndOuterReferences) {
    TemplateLoader loader(&resolver);
    GameObject* scene = loader.InstantiateText(kScene);
    auto* outside = GameObject::Create("outside");
    auto* binder = scene->transform()->Find("main_canvas/root")->GetComponent<Binder>();
    binder->elsewhere = outside;
    binder->label = "changed at run time";
    // This sprite was never added to the resolver, so looking it up by name could not bring it
    // back. The clone has to share the very same pointer, as checked below.
    auto code = std::make_shared<Sprite>(*Sprite::OfSize("made_in_code", 10, 10));
    scene->transform()->Find("main_canvas/root/close_button")->GetComponent<Image>()->SetSprite(code);
    auto* item = Box(scene->transform()->Find("main_canvas/root/list/Content")->gameObject(), "item", {0, 0, 10, 10});
    Box(item->transform()->parent()->gameObject(), "item", {0, 0, 10, 10});  // a second sibling of the same name
    // Both siblings are called "item", so a path made of names would lead to the first. Taking the
    // second shows whether the clone keeps them apart.
    auto* second = item->transform()->parent()->GetChild(1)->gameObject();
    binder->elsewhere = second;  // a reference that only an index path can express
    GameObject* root = scene->transform()->Find("main_canvas/root")->gameObject();

    // Clones only the "root" subtree, so whatever lies inside it must be mapped to the copy, and
    // whatever lies outside must stay as it is.
    GameObject* copy = Instantiate(root, scene->transform()->Find("main_canvas"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "root(Clone)");
    auto* copied = copy->GetComponent<Binder>();
    EXPECT_EQ(copied->label, "changed at run time");
    // The button is inside the cloned subtree, so the copy must point at its own button. If it
    // kept the old one, the copy would drive the original.
    EXPECT_EQ(copied->button.get(), copy->transform()->Find("close_button")->GetComponent<Button>());
    EXPECT_NE(copied->button.get(), binder->button.get());
    // The copy must point at the second child of its own Content, the counterpart of the original
    // target.
    EXPECT_EQ(copied->elsewhere.get(), copy->transform()->Find("list/Content")->GetChild(1)->gameObject());
    EXPECT_EQ(copy->transform()->Find("close_button")->GetComponent<Image>()->sprite(), code);

    binder->elsewhere = outside;  // outside the cloned tree: the copy points at the same object
    GameObject* copy2 = Instantiate(root);
    EXPECT_EQ(copy2->GetComponent<Binder>()->elsewhere.get(), outside);
    // Without a parent argument, the clone becomes a root and does not join the original's parent.
    EXPECT_EQ(copy2->transform()->parent(), nullptr);
    // Written to a file form, the outside reference cannot be kept.
    auto json = loader.Write(root);
    // The Binder is the only component on "root", hence index 0. The live clone above could keep a
    // pointer to the outside object, but a path within the tree cannot express it, so null is
    // written and a warning says why.
    EXPECT_TRUE(json["components"][0]["elsewhere"].is_null());
    EXPECT_TRUE(log.Contains("points outside the template"));
}

// Screens reuse one button template: each instance is a working button with
// its own label, colour and place, and a press reaches only its own.
TEST_F(TemplateTest, NestedButtonsWorkWithTheirOverrides) {
    // Registers the button under the name that the screen's "template" keys ask for. Its
    // targetGraphic path "." means the object itself, so each instance binds to its own image
    // wherever it is placed.
    resolver.AddTemplate("kit_button.prefab", TemplateLoader::Parse(R"({
      "name": "button", "rectTransform": {"sizeDelta": [300, 104]},
      "components": [{"type": "Image", "sprite": "btn_close.png", "color": "#FFC44F"},
                     {"type": "Button", "transition": "ColorTint", "targetGraphic": "."}],
      "children": [{"name": "label", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    "components": [{"type": "Text", "text": "OK", "fontSize": 44, "raycastTarget": false}]}]
    })", "kit_button.prefab"));
    TemplateLoader loader(&resolver);
    // Each instance names the template, then gives its own name and position. Overrides are keyed
    // by the path inside the instance, then by component type, then by property, so "cancel"
    // changes its label's text while "ok" keeps the template's.
    GameObject* screen = loader.InstantiateText(R"({
      "name": "main_canvas", "rectTransform": {},
      "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
      "children": [
        {"template": "kit_button.prefab", "name": "ok", "rectTransform": {"anchoredPosition": [200, 0]}},
        {"template": "kit_button.prefab", "name": "cancel", "rectTransform": {"anchoredPosition": [-200, 0]},
         "overrides": {"label": {"Text": {"text": "Cancel"}}, "": {"Image": {"color": "#62CDF2"}}}}
      ]})");
    ASSERT_NE(screen, nullptr);
    // Puts back the plain name, because the load adds a suffix to the root's name and the click
    // path below starts with "main_canvas".
    screen->SetName("main_canvas");
    // No message may mention a template, which shows that the nested parts and the overrides were
    // all understood.
    EXPECT_FALSE(log.Contains("template '"));
    auto* ok = screen->transform()->Find("ok")->GetComponent<Button>();
    auto* cancel = screen->transform()->Find("cancel")->GetComponent<Button>();
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->targetGraphic(), ok->GetComponent<Image>()) << "bound inside its own instance";
    EXPECT_EQ(cancel->targetGraphic(), cancel->GetComponent<Image>());
    // One instance's overrides must not leak into the other or into the shared template, so both
    // labels and both colours are checked.
    EXPECT_EQ(screen->transform()->Find("ok/label")->GetComponent<Text>()->text(), "OK");
    EXPECT_EQ(screen->transform()->Find("cancel/label")->GetComponent<Text>()->text(), "Cancel");
    EXPECT_EQ(cancel->GetComponent<Image>()->color(), *ParseHtmlColor("#62CDF2"));
    EXPECT_EQ(ok->GetComponent<Image>()->color(), *ParseHtmlColor("#FFC44F"));

    int oks = 0, cancels = 0;
    ok->onClick.Add([&] { ++oks; });
    cancel->onClick.Add([&] { ++cancels; });
    Step();
    UiDriver ui(*world);
    // The canvas centre is (540, 960), and the instance's anchored x of -200 moves this button
    // left of it.
    EXPECT_EQ(ui.ScreenCenter(cancel->gameObject()), (Vector2{540 - 200, 960}));
    EXPECT_TRUE(ui.Click("main_canvas/cancel"));
    EXPECT_EQ(cancels, 1);
    // Both buttons come from one template, so a listener shared between instances would show up as
    // a click counted here.
    EXPECT_EQ(oks, 0);
}
