/*
 * Feeds the template loader documents with wrong types, references that lead nowhere, extreme
 * numbers and very deep nesting, and expects it to carry on. Most of them go through Exercise,
 * which builds the tree, runs frames with a pointer drag over it, clones it and destroys
 * everything again. Small helpers splice the JSON together from raw text. The sweep over all
 * component types finds each type's reference keys by writing out a new component and collecting
 * the keys that are null.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/UiDriver.h"
#include "UiFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class HostileTemplateTest : public spider::testing::UiFixture {
protected:
    // Builds the template under a canvas, runs frames with input over it and
    // clones it: whatever the values, the loader logs and goes on.
    // Outside a canvas the tree stands at the scene's root.
    void Exercise(const std::string& text, const std::string& name, bool underCanvas = true) {
        SCOPED_TRACE(name);
        auto* canvas = MakeCanvas("c");
        // The canvas is made in both cases; for a tree at the root it just stands beside it,
        // empty.
        Transform* parent = underCanvas ? canvas->transform() : nullptr;
        TemplateLoader loader;
        // The result may be null when the document is refused. The frames and the input still run
        // then, over a canvas with nothing in it.
        GameObject* go = loader.InstantiateText(text, parent);
        Step();
        UiDriver driver(*world);
        // One press, two moves and a release, so that a component under the pointer goes through a
        // whole drag and not just a click.
        driver.PointerDown({540, 960});
        driver.PointerMove({600, 1200});
        driver.PointerMove({100, 100});
        driver.PointerUp({100, 100});
        driver.Step();
        // Cloned only after layout and input have run, so the copy is taken from a tree whose
        // state may have changed since it was built.
        GameObject* copy = go ? loader.Clone(go, parent) : nullptr;
        // A tree that was built must also be clonable; without one there is no copy either.
        EXPECT_EQ(go == nullptr, copy == nullptr);
        // Gives the copy a frame of its own, next to the original.
        Step();
        Object::DestroyImmediate(canvas);
        // Under the canvas both trees went with their parent, and destroying them again would use
        // dead pointers. At the root nothing else removes them, and they would still be there for
        // the next document.
        if (!underCanvas) {
            if (go) Object::DestroyImmediate(go);
            if (copy) Object::DestroyImmediate(copy);
        }
    }
};

// The arguments are pasted in as raw JSON: components is a list without its brackets, rect a
// complete value, and extra must start with its own comma. Node("") gives a node with an empty
// rectTransform and an empty component list.
std::string Node(const std::string& components, const std::string& rect = "{}", const std::string& extra = "") {
    return R"({"name": "n", "rectTransform": )" + rect + R"(, "components": [)" + components + "]" + extra + "}";
}

// Builds a 500 x 500 parent with the given number of 50 x 50 children. All of them are named "n",
// so callers refer to a single child as "#0", "#1" and so on.
std::string WithChildren(const std::string& components, const std::string& childComponents, int children) {
    std::string kids;
    for (int i = 0; i < children; ++i)
        kids += (i ? "," : "") + Node(childComponents, R"({"sizeDelta": [50, 50]})");
    return Node(components, R"({"sizeDelta": [500, 500]})", R"(, "children": [)" + kids + "]");
}

// The keys a component type writes as null when new: its references to other
// objects (and its asset names).
std::vector<std::string> NullKeys(const std::string& type) {
    TemplateLoader loader;
    // The probe is inactive and has no parent, so it is destroyed by hand below once it has been
    // written out.
    GameObject* probe =
        loader.InstantiateText(R"({"name": "probe", "active": false, "components": [{"type": ")" + type + R"("}]})");
    std::vector<std::string> keys;
    // A type that yields no probe counts as having no references, and RefSets then still returns
    // its one empty set.
    if (!probe) return keys;
    TemplateLoader::Json written = loader.Write(probe);
    Object::DestroyImmediate(probe);
    if (!written.contains("components")) return keys;
    // The probe has been destroyed by now; the written JSON is a separate value and stays
    // readable.
    for (auto& [key, value] : written["components"][0].items())
        if (value.is_null()) keys.push_back(key);
    return keys;
}

// One component of the type whose named references point at target.
std::string ComponentEntry(const std::string& type, const std::vector<std::string>& refs, const std::string& target) {
    // For type "Slider", key "fillRect" and target "." this gives {"type": "Slider", "fillRect":
    // "."}. Every key gets the same target.
    std::string c = R"({"type": ")" + type + R"(")";
    for (const std::string& key : refs) c += R"(, ")" + key + R"(": ")" + target + R"(")";
    return c + "}";
}

// No reference set, each one alone, and all at once.
std::vector<std::vector<std::string>> RefSets(const std::string& type) {
    std::vector<std::string> keys = NullKeys(type);
    // Starts with one empty set, so a type without any references is still tried once.
    std::vector<std::vector<std::string>> sets = {{}};
    for (const std::string& key : keys) sets.push_back({key});
    // With a single key the full set would only repeat the one already added. No keys give one
    // set, one key gives two, and three keys give five.
    if (keys.size() > 1) sets.push_back(keys);
    return sets;
}

}  // namespace

// Every registered type on plain nodes (no rectTransform), above and below
// them and pointing at them, each reference alone and all together.
TEST_F(HostileTemplateTest, EveryComponentTypeSurvivesOnNodesWithoutARect) {
    TemplateLoader registers;  // the engine's types are registered on first use
    for (const std::string& type : ComponentRegistry::Global().Names()) {
        for (const auto& refs : RefSets(type)) {
            // Returns the whole "components" member, so a shape can put the same component on
            // several nodes with a different target on each.
            auto with = [&](const std::string& target) {
                return R"("components": [)" + ComponentEntry(type, refs, target) + "]";
            };
            // The shapes differ in what stands around the plain nodes: nothing, a plain or a rect
            // child, a large picture, or a rect node in between. Each runs under a canvas and at
            // the root, so a type with two null keys goes through 4 sets x 5 shapes x 2 places =
            // 40 runs.
            struct Shape {
                const char* name;
                std::string text;
            } shapes[] = {
                {"on a plain node", R"({"name": "p", )" + with(".") + "}"},
                {"on a plain node pointing at a plain child",
                 R"({"name": "p", )" + with("c") + R"(, "children": [{"name": "c", )" + with("p") + "}]}"},
                {"on a plain node pointing at a rect child",
                 R"({"name": "p", )" + with("c") + R"(, "children": [{"name": "c", "rectTransform": {}, )" +
                     with(".") + "}]}"},
                {"on a plain node above a hit target",
                 R"({"name": "p", )" + with("h") +
                     R"(, "children": [{"name": "h", "rectTransform": {"sizeDelta": [2000, 4000]},
                                        "components": [{"type": "Image"}]}]})"},
                {"on a rect node between plain ones",
                 R"({"name": "p", "children": [{"name": "r", "rectTransform": {}, )" + with("r/c") +
                     R"(, "children": [{"name": "c", )" + with(".") + "}]}]}"},
            };
            // The type, shape, references and place all come from loops, so the name has to carry
            // all four for a failure to be traced to its document.
            std::string refNames;
            for (const std::string& r : refs) refNames += " " + r;
            for (auto& s : shapes)
                for (bool underCanvas : {true, false})
                    Exercise(s.text,
                             type + " " + s.name + " (references:" + refNames + ")" +
                                 (underCanvas ? " under a canvas" : " at the root"),
                             underCanvas);
        }
    }
}

// Each text is well-formed JSON, so it gets past the parser and the odd values reach the code that
// reads nodes, components and references.
TEST_F(HostileTemplateTest, WrongShapesAndTypesAreSkipped) {
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"node keys of the wrong type",
         R"({"name": 7, "active": "yes", "layer": 99999999999999, "tag": 5, "rectTransform": [], "children": {},
             "components": {}})"},
        {"odd component entries", Node(R"(5, null, {}, {"type": 3}, {"type": "NoSuchThing", "x": 1},
                                         {"type": "Image", "enabled": "no", "color": "#GG", "sprite": 4,
                                          "imageType": 99, "fillOrigin": -7, "fillAmount": "full"})")},
        {"children that are not nodes", R"({"name": "n", "rectTransform": {}, "children": [1, "x", null, [], {}]})"},
        {"nested templates of the wrong shape",
         R"({"name": "n", "rectTransform": {}, "children": [{"template": null}, {"template": {}, "overrides": 5},
             {"template": "missing.prefab", "overrides": {"": {"Image": {"color": 1}}}, "children": 3}]})"},
        {"a scroll view on a plain transform, dragged through a picture below it",
         R"({"name": "plain", "transform": {}, "components": [{"type": "ScrollRect", "content": "#0"}],
             "children": [{"name": "c", "rectTransform": {"sizeDelta": [1080, 1920]},
                           "components": [{"type": "Image"}]}]})"},
        {"bad transform values",
         Node("", R"({"anchorMin": [1e39, "x"], "anchorMax": [1], "pivot": [0, 0, 0, 0], "sizeDelta": null,
                     "anchoredPosition": [1, 2, 3, 4], "localScale": [0, 0, 0], "localRotation": [0, 0, 0, 0]})")},
        {"references that lead nowhere",
         Node(R"({"type": "ScrollRect", "content": "#-1", "viewport": "#99999999999999999999"},
                 {"type": "Button", "targetGraphic": "#0//1"}, {"type": "Toggle", "graphic": "../x", "group": "."},
                 {"type": "Slider", "fillRect": "$1:1", "handleRect": "#"})")},
        {"references to itself",
         Node(R"({"type": "Image"}, {"type": "ScrollRect", "content": ".", "viewport": "."},
                 {"type": "Slider", "fillRect": ".", "handleRect": ".", "value": 0.5},
                 {"type": "Toggle", "graphic": ".", "group": "."}, {"type": "ToggleGroup"})")},
    };
    for (auto& c : cases) Exercise(c.text, c.name);
}

TEST_F(HostileTemplateTest, ExtremeNumbersKeepLayoutAndDrawingFinite) {
    // 1e38 still fits a float, whose largest value is about 3.4e38, so it can be stored and
    // overflows only in later sums and products, such as a size of 1e38 scaled by 1e38. 1e300 fits
    // only a double. 2147483647 is the largest 32-bit int, where adding 1 overflows.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"huge rectangle", Node(R"({"type": "Image", "color": [1e38, -1e38, 0, 1e300]},
                                  {"type": "Outline", "effectDistance": [1e38, -1e38]})",
                                R"({"sizeDelta": [1e38, 1e38], "anchoredPosition": [-1e38, 1e38],
                                    "localScale": [1e38, 1e38, 1]})")},
        {"zero and negative sizes", Node(R"({"type": "Image", "imageType": "Sliced"}, {"type": "Mask"})",
                                         R"({"sizeDelta": [-100, 0]})")},
        {"grid with no cell size",
         WithChildren(R"({"type": "GridLayoutGroup", "cellSize": [0, 0], "spacing": [0, 0],
                          "constraint": "FixedColumnCount", "constraintCount": 0})",
                      R"({"type": "Image"})", 5)},
        {"grid with negative spacing and a huge count",
         WithChildren(R"({"type": "GridLayoutGroup", "cellSize": [-10, 1e38], "spacing": [-1e38, -5],
                          "constraint": "FixedRowCount", "constraintCount": 2147483647})",
                      R"({"type": "Image"})", 5)},
        {"grid with negative count",
         WithChildren(R"({"type": "GridLayoutGroup", "constraint": "FixedColumnCount", "constraintCount": -3})",
                      R"({"type": "Image"})", 5)},
        {"row with huge spacing and sizes",
         WithChildren(R"({"type": "HorizontalLayoutGroup", "spacing": 1e38, "padding": [1e38, 1e38, -1e38, 0],
                          "childControlWidth": true, "childForceExpandWidth": true},
                         {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize", "verticalFit": "MinSize"})",
                      R"({"type": "LayoutElement", "preferredWidth": 1e38, "flexibleWidth": 1e38, "minWidth": -1e38},
                         {"type": "Text", "text": "word"})",
                      3)},
        {"children wider than their column",
         WithChildren(R"({"type": "VerticalLayoutGroup", "childControlWidth": true, "childControlHeight": true})",
                      R"({"type": "LayoutElement", "minWidth": 900, "flexibleWidth": 1, "minHeight": 900})", 2)},
        {"text sizes out of range",
         Node(R"({"type": "Text", "text": "some words here", "fontSize": 2147483647, "lineSpacing": 1e38,
                  "resizeTextForBestFit": true, "resizeTextMinSize": 2147483647, "resizeTextMaxSize": -5})")},
        {"text size zero and negative",
         Node(R"({"type": "Text", "text": "a b c", "fontSize": 0}, {"type": "Shadow"})") + "," +
             Node(R"({"type": "Text", "text": "a b c", "fontSize": -40, "lineSpacing": -1e38})")},
        {"slider and scroll extremes",
         WithChildren(R"({"type": "Slider", "minValue": 1e38, "maxValue": -1e38, "value": 1e300,
                          "wholeNumbers": true, "fillRect": "#0", "handleRect": "#1"},
                         {"type": "ScrollRect", "content": "#2", "elasticity": -1, "decelerationRate": -5,
                          "scrollSensitivity": 1e38})",
                      R"({"type": "Image", "imageType": "Filled", "fillAmount": 1e300, "fillOrigin": 2147483647})",
                      3)},
        {"canvas and scaler extremes",
         Node(R"({"type": "Canvas", "overrideSorting": true, "sortingOrder": 2147483647, "planeDistance": -1e38},
                 {"type": "CanvasScaler", "referenceResolution": [0, 0], "scaleFactor": 0,
                  "matchWidthOrHeight": 1e38, "referencePixelsPerUnit": 0},
                 {"type": "GraphicRaycaster"}, {"type": "CanvasGroup", "alpha": -1e38}, {"type": "Image"})")},
    };
    for (auto& c : cases) {
        // The case with text sizes of zero and below joins two nodes with a comma, which is not a
        // document by itself; the brackets turn it into a list of children.
        std::string text = "[" + c.text + "]";
        // Wrapped in one root so several nodes can share a case.
        Exercise(R"({"name": "root", "rectTransform": {"sizeDelta": [1080, 1920]}, "children": )" + text + "}",
                 c.name);
    }
}

TEST_F(HostileTemplateTest, DeepNestingIsCutOffWithoutRunningOutOfStack) {
    // Builds a chain of exactly the given number of nodes: one opening for each level but the
    // last, then a leaf without children. It loops instead of calling itself, so long chains cost
    // no stack here.
    auto nested = [](int levels) {
        std::string open, close;
        for (int i = 1; i < levels; ++i) {
            open += R"({"name": "d", "rectTransform": {}, "children": [)";
            close += "]}";
        }
        return open + R"({"name": "d", "rectTransform": {}})" + close;
    };
    // Nodes past the node limit are skipped; the rest is built.
    TemplateLoader loader;
    GameObject* go = loader.InstantiateText(nested(200));
    ASSERT_NE(go, nullptr);
    int depth = 0;
    // Counts steps down from the root, not nodes: 128 steps are 129 nodes, so the 71 deepest of
    // the 200 were left out.
    for (Transform* t = go->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
    EXPECT_EQ(depth, 128);
    Object::DestroyImmediate(go);
    // Far deeper documents, as nodes or inside one value, are refused whole.
    EXPECT_EQ(TemplateLoader::Parse(nested(5000)), nullptr);
    // There is just one node here, so a limit on nested nodes would not catch it; the depth lies
    // entirely in the color value.
    EXPECT_EQ(TemplateLoader::Parse(Node(R"({"type": "Image", "color": )" + std::string(200000, '[') +
                                         std::string(200000, ']') + "}")),
              nullptr);
    // The same refused text goes through the whole routine, where a missing tree must not upset
    // the frames, the input or the clean-up.
    Exercise(nested(5000), "nested nodes");
}
