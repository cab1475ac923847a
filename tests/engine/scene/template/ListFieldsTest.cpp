/*
 * Loads templates whose component holds lists of numbers, texts, colours, assets and references
 * plus a curve, then checks the values, the JSON written back and the clone. Register names the
 * fields once, and those names serve as JSON keys and in the log messages the tests look for.
 * Board wraps a holder's JSON in a small fixed tree, so that reference paths have something to
 * find; the loader fetches assets from the in-memory resolver filled in SetUp. An entry that
 * cannot be read keeps its place in the list and is logged, while a value that is no list, or a
 * bad curve, leaves the old value whole.
 */
#include "engine/assets/AudioClip.h"
#include "engine/assets/Material.h"
#include "engine/core/AnimationCurve.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "support/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One list of each kind a game component may hold, and a curve.
struct ListHolder : Component {
    // The 9 tells three outcomes apart: a list that was read replaces it ([3, -1, 0] has no 9 in
    // front), a value that is not a list leaves it, and an emptied list would have lost it.
    std::vector<int> counts{9};
    std::vector<float> weights;
    std::vector<std::string> names;
    std::vector<Color> colors;
    std::vector<SpritePtr> sprites;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<AudioClipPtr> clips;
    // Points and targets hold the two forms of reference, a raw component pointer and a handle to
    // an object. Both are written as paths in the template, and null stands for no object.
    std::vector<RectTransform*> points;
    std::vector<Handle<GameObject>> targets;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
};

// Called from SetUp, so the same name is registered again for each test of a run in the global
// registry; the callback therefore captures nothing that belongs to a single test.
void Register() {
    ComponentRegistry::Global().Register<ListHolder>("ListHolder", [](ListHolder& c, TemplateFields& f) {
        f.Field("counts", c.counts);
        f.Field("weights", c.weights);
        f.Field("names", c.names);
        f.Field("colors", c.colors);
        f.Field("sprites", c.sprites);
        f.Field("materials", c.materials);
        f.Field("clips", c.clips);
        f.Field("points", c.points);
        f.Field("targets", c.targets);
        f.Field("curve", c.curve);
    });
}

// A board whose holder names its slots. What Write gives back: colours as
// numbers, and "#0/1" by name.
const char* kHolder = R"({"type": "ListHolder",
  "counts": [3, -1, 0],
  "weights": [0.5, 2, -1.25],
  "names": ["ace", "", "king"],
  "colors": ["#FF0000", [0, 0, 1, 0.5]],
  "sprites": ["star.png", null, "coin.png"],
  "materials": ["gray", null],
  "clips": [null, "click"],
  "points": ["slots/a", null, "#0/1", "."],
  "targets": ["slots", "slots/b"],
  "curve": [[0, 0], [0.5, 1, 0, 0], [1, 0]]})";
// Keys come back in their short form where the tangents are those of a straight run: [0, 0] was
// loaded with slope 2 and is still written as two numbers. The middle key's zero tangents differ
// from its neighbours' slopes, so all four numbers stay.
const char* kWritten = R"({"type": "ListHolder",
  "counts": [3, -1, 0],
  "weights": [0.5, 2, -1.25],
  "names": ["ace", "", "king"],
  "colors": [[1, 0, 0, 1], [0, 0, 1, 0.5]],
  "sprites": ["star.png", null, "coin.png"],
  "materials": ["gray", null],
  "clips": [null, "click"],
  "points": ["slots/a", null, "slots/b", "."],
  "targets": ["slots", "slots/b"],
  "curve": [[0, 0], [0.5, 1, 0, 0], [1, 0]]})";

// The holder's text is pasted in unparsed and must be a complete JSON component. It sits on the
// root, so "." is the board itself and "slots/a" starts at the board's children.
std::string Board(const std::string& holder) {
    return R"({"name": "board", "rectTransform": {}, "components": [)" + holder + R"(],
      "children": [{"name": "slots", "rectTransform": {},
                    "children": [{"name": "a", "rectTransform": {}}, {"name": "b", "rectTransform": {}}]}]})";
}

class ListFieldsTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Register();
        for (const char* name : {"star.png", "coin.png"}) resolver.AddSprite(Sprite::OfSize(name, 64, 64));
        // Registered with an extension but named "gray" and "click" in the templates, so these
        // lookups also cover names given without one. The sprites are named in full.
        resolver.AddMaterial(std::make_shared<Material>("gray.mat", "UI/Gray"));
        resolver.AddAudioClip(AudioClip::Create("click.wav", 10, 2, 44100));
    }
    GameObject* Load(const std::string& holder) { return loader.InstantiateText(Board(holder)); }
    // Follows both pointers, so the root must exist and carry a ListHolder; check the loaded root
    // first.
    static ListHolder& HolderOf(GameObject* root) { return *root->GetComponent<ListHolder>(); }
    static GameObject* At(GameObject* root, const std::string& path) {
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Reduces either kind of reference list to plain object pointers, so one comparison form
    // serves both. A null entry is passed on as null, which keeps the positions comparable.
    static std::vector<GameObject*> Objects(const std::vector<RectTransform*>& list) {
        std::vector<GameObject*> out;
        for (RectTransform* t : list) out.push_back(t ? t->gameObject() : nullptr);
        return out;
    }
    static std::vector<GameObject*> Objects(const std::vector<Handle<GameObject>>& list) {
        std::vector<GameObject*> out;
        for (const Handle<GameObject>& h : list) out.push_back(h.get());
        return out;
    }
    // Counts matching records, not matches, so a message that repeats the fragment still counts
    // once. Comparing with exactly 1 catches both a missing report and a doubled one.
    int Count(const std::string& fragment) const {
        int n = 0;
        for (auto& r : log.Records())
            if (r.message.find(fragment) != std::string::npos) ++n;
        return n;
    }
    TemplateLoader::Json HolderJson(GameObject* root) { return loader.Write(root)["components"][0]; }

    // Declared before the loader, which keeps its address: members are built in this order and
    // destroyed in reverse.
    MemoryAssetResolver resolver;
    TemplateLoader loader{&resolver};
};

}  // namespace

TEST_F(ListFieldsTest, EveryKindOfListIsReadInItsOrderWithItsNulls) {
    GameObject* board = Load(kHolder);
    ASSERT_NE(board, nullptr);
    const ListHolder& h = HolderOf(board);
    EXPECT_EQ(h.counts, (std::vector<int>{3, -1, 0}));
    EXPECT_EQ(h.weights, (std::vector<float>{0.5f, 2, -1.25f}));
    EXPECT_EQ(h.names, (std::vector<std::string>{"ace", "", "king"}));
    EXPECT_EQ(h.colors, (std::vector<Color>{{1, 0, 0, 1}, {0, 0, 1, 0.5f}}));
    ASSERT_EQ(h.sprites.size(), 3u);
    EXPECT_EQ(h.sprites[0], resolver.FindSprite("star.png"));
    EXPECT_EQ(h.sprites[1], nullptr) << "a null keeps its place";
    EXPECT_EQ(h.sprites[2], resolver.FindSprite("coin.png"));
    // A failed lookup would give null on both sides and still compare equal; the check for an
    // empty log at the end closes that gap, since a missing asset is reported.
    EXPECT_EQ(h.materials, (std::vector<std::shared_ptr<Material>>{resolver.FindMaterial("gray"), nullptr}));
    EXPECT_EQ(h.clips, (std::vector<AudioClipPtr>{nullptr, resolver.FindAudioClip("click")}));
    GameObject *a = At(board, "slots/a"), *b = At(board, "slots/b"), *slots = At(board, "slots");
    // "#0/1" goes by index from 0: the board's child 0 is slots, and child 1 of that is b.
    EXPECT_EQ(Objects(h.points), (std::vector<GameObject*>{a, nullptr, b, board}));
    EXPECT_EQ(Objects(h.targets), (std::vector<GameObject*>{slots, b}));
    // A short key runs straight to its neighbour; [t, v, in, out] keeps its tangents.
    EXPECT_EQ(h.curve.keys(), (std::vector<Keyframe>{{0, 0, 2, 2}, {0.5f, 1, 0, 0}, {1, 0, -2, -2}}));
    EXPECT_FLOAT_EQ(h.curve.Evaluate(0.5f), 1);
    // The short last key gets the slope (0 - 1) / (1 - 0.5) = -2. Halfway along the cubic segment
    // the values give 0.5 * 1 + 0.5 * 0 = 0.5, the leaving tangent 0 adds nothing, and the
    // arriving one adds -0.125 * 0.5 * -2 = 0.125, together 0.625. A straight line would give 0.5.
    EXPECT_FLOAT_EQ(h.curve.Evaluate(0.75f), 0.625f);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(ListFieldsTest, WriteGivesTheListsBackAndTheyLoadTheSame) {
    GameObject* board = Load(kHolder);
    ASSERT_NE(board, nullptr);
    TemplateLoader::Json written = loader.Write(board);
    // Parsed rather than compared as text, so spacing and line breaks in the constant do not
    // matter.
    TemplateLoader::Json expected = TemplateLoader::Json::parse(kWritten);
    EXPECT_EQ(written["components"][0], expected) << written["components"][0].dump();

    GameObject* again = loader.InstantiateText(written.dump());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(HolderJson(again), expected);
    // Compares the tangents too, so leaving them out of the short keys lost nothing.
    EXPECT_EQ(HolderOf(again).curve, HolderOf(board).curve);
    EXPECT_EQ(Objects(HolderOf(again).points)[2], At(again, "slots/b")) << "paths bind into the new tree";
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(ListFieldsTest, CloneCopiesTheListsAndPointsTheirReferencesIntoTheCopy) {
    GameObject* board = Load(kHolder);
    ASSERT_NE(board, nullptr);
    GameObject* outside = GameObject::Create("outside");
    ListHolder& original = HolderOf(board);
    // Added after loading, because a path in the template could not name an object outside the
    // tree. With the null behind it, targets now has four entries, two of which have no
    // counterpart in the copy to be redirected to.
    original.targets.push_back(outside);
    original.targets.push_back(nullptr);

    GameObject* copy = loader.Clone(board);
    ASSERT_NE(copy, nullptr);
    const ListHolder& h = HolderOf(copy);
    EXPECT_EQ(Objects(h.points), (std::vector<GameObject*>{At(copy, "slots/a"), nullptr, At(copy, "slots/b"), copy}));
    EXPECT_EQ(Objects(h.targets), (std::vector<GameObject*>{At(copy, "slots"), At(copy, "slots/b"), outside, nullptr}))
        << "a reference out of the tree stays as it was";
    // Assets are compared by pointer: the copy shares them, whereas references to objects inside
    // the tree must change.
    EXPECT_EQ(h.sprites, original.sprites) << "the same assets, nulls kept";
    EXPECT_EQ(h.materials, original.materials);
    EXPECT_EQ(h.clips, original.clips);
    EXPECT_EQ(h.counts, original.counts);
    EXPECT_EQ(h.weights, original.weights);
    EXPECT_EQ(h.names, original.names);
    EXPECT_EQ(h.colors, original.colors);
    EXPECT_EQ(h.curve, original.curve);
    EXPECT_EQ(Objects(original.points)[0], At(board, "slots/a")) << "the original keeps its own";
}

TEST_F(ListFieldsTest, BadEntriesAreLoggedAndLeftAtTheirDefaultInTheirPlace) {
    struct Case {
        const char* name;
        std::string property;
        std::function<void(GameObject* board, const ListHolder& h)> check;
        std::vector<std::string> logged;
    } cases[] = {
        {"numbers", R"("counts": [1, "two", 2.5, null, 4], "weights": [1, true])",
         [](GameObject*, const ListHolder& h) {
             // Nothing is converted or dropped: 2.5 does not become 2, and null is as wrong for a
             // number as "two" is. The 4 stays at index 4 behind three defaults.
             EXPECT_EQ(h.counts, (std::vector<int>{1, 0, 0, 0, 4}));
             EXPECT_EQ(h.weights, (std::vector<float>{1, 0}));
         },
         {"ListHolder.counts[1]", "ListHolder.counts[2]", "ListHolder.counts[3]", "ListHolder.weights[1]"}},
        {"texts and colours", R"("names": ["a", 3], "colors": ["#00FF00", "no colour", [1, 2]])",
         [](GameObject*, const ListHolder& h) {
             EXPECT_EQ(h.names, (std::vector<std::string>{"a", ""}));
             EXPECT_EQ(h.colors, (std::vector<Color>{{0, 1, 0, 1}, Color{}, Color{}}));
         },
         {"ListHolder.names[1]", "ListHolder.colors[1]", "ListHolder.colors[2]"}},
        {"assets", R"("sprites": ["star.png", "missing.png", 5, null], "clips": ["nope"])",
         [this](GameObject*, const ListHolder& h) {
             // Three nulls with two causes: "missing.png" and 5 are each logged, while the written
             // null is a legal entry and adds no message.
             EXPECT_EQ(h.sprites, (std::vector<SpritePtr>{resolver.FindSprite("star.png"), nullptr, nullptr, nullptr}));
             EXPECT_EQ(h.clips, (std::vector<AudioClipPtr>{nullptr}));
         },
         {"asset 'missing.png' not found for ListHolder.sprites[1]", "invalid value for ListHolder.sprites[2]",
          "asset 'nope' not found for ListHolder.clips[0]"}},
        {"references", R"("points": ["slots/a", "nowhere", 7, "slots"], "targets": [{}])",
         [](GameObject* board, const ListHolder& h) {
             // A path that finds nothing and a value that is no path both end as null but are
             // reported differently: "nowhere" as not found, 7 as invalid.
             EXPECT_EQ(Objects(h.points), (std::vector<GameObject*>{At(board, "slots/a"), nullptr, nullptr,
                                                                    At(board, "slots")}));
             EXPECT_EQ(Objects(h.targets), (std::vector<GameObject*>{nullptr}));
         },
         {"reference 'nowhere' not found", "invalid value for ListHolder.points[2]",
          "invalid value for ListHolder.targets[0]"}},
        {"not a list: the value stays", R"("counts": 5, "points": "slots/a")",
         [](GameObject*, const ListHolder& h) {
             EXPECT_EQ(h.counts, (std::vector<int>{9}));
             EXPECT_TRUE(h.points.empty());
         },
         {"invalid value for ListHolder.counts", "invalid value for ListHolder.points"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The total below is taken per case, so records of the case before must go.
        log.Clear();
        GameObject* board = Load(R"({"type": "ListHolder", )" + c.property + "}");
        ASSERT_NE(board, nullptr);
        c.check(board, HolderOf(board));
        // The loader is shared and reports each message once, so no two cases may expect the same
        // message; a repeat would be silent and counted as 0.
        for (const std::string& line : c.logged) EXPECT_EQ(Count(line), 1) << line;
        // Matches the total as well, so a message that nobody listed fails the case.
        EXPECT_EQ(log.Records().size(), c.logged.size());
    }
}

TEST_F(ListFieldsTest, ABadCurveIsLoggedAndTheCurveStays) {
    const char* bad[] = {
        R"(5)",
        R"([[1, 0], [0, 1]])",        // keys out of time order
        R"([[0, 0, 1], [1, 1]])",     // a tangent missing its pair
        R"([[0, 0], [1, "one"]])",
        R"([[0, 0], [1, 1, 0, 0, 0]])",
    };
    for (const char* curve : bad) {
        SCOPED_TRACE(curve);
        log.Clear();
        TemplateLoader fresh(&resolver);  // a loader reports each message once
        GameObject* board =
            fresh.InstantiateText(Board(std::string(R"({"type": "ListHolder", "curve": )") + curve + "}"));
        ASSERT_NE(board, nullptr);
        // One bad key rejects the whole curve: in the "one" case the first key is fine, yet the
        // default is kept rather than a curve of one key.
        EXPECT_EQ(HolderOf(board).curve, AnimationCurve::Linear(0, 0, 1, 1));
        EXPECT_EQ(Count("invalid value for ListHolder.curve"), 1);
    }
    // Times may be equal but not fall. At the shared time 0.5 the later key counts, hence 3 and
    // not 2.
    GameObject* board = Load(R"({"type": "ListHolder", "curve": [[0.5, 2], [0.5, 3]]})");
    EXPECT_EQ(HolderOf(board).curve.Evaluate(0.5f), 3) << "keys sharing a time are a step";
    // An empty list is valid and clears the linear default, unlike the bad values above.
    EXPECT_EQ(HolderOf(Load(R"({"type": "ListHolder", "curve": []})")).curve, AnimationCurve()) << "no keys";
}

// Overrides read a list again, after the nested template bound its own: the
// later list replaces the earlier whole, however long each was.
TEST_F(ListFieldsTest, ReferenceListsInNestedTemplatesBindWhereTheyAreWritten) {
    // These paths start at the root of the row, wherever it is later nested. The overrides below
    // are written in the screen, so theirs start one level higher, with "overridden/".
    TemplatePtr row = TemplateLoader::Parse(Board(R"({"type": "ListHolder", "points": ["slots/a", "slots/b"]})"),
                                            "row.prefab");
    ASSERT_NE(row, nullptr);
    resolver.AddTemplate("row.prefab", row);
    GameObject* screen = loader.InstantiateText(R"({"name": "screen", "rectTransform": {}, "children": [
      {"template": "row.prefab", "name": "plain"},
      {"template": "row.prefab", "name": "overridden", "overrides": {
        "": {"ListHolder": {"points": ["plain/slots/a", "overridden/slots/a", "overridden", "."]}},
        ".": {"ListHolder": {"points": ["overridden/slots/b"]}}}}]})");
    ASSERT_NE(screen, nullptr);
    GameObject* plain = At(screen, "plain");
    GameObject* overridden = At(screen, "overridden");
    EXPECT_EQ(Objects(HolderOf(plain).points), (std::vector<GameObject*>{At(plain, "slots/a"), At(plain, "slots/b")}));
    // Both "" and "." mean the instance's root, so this list was set three times, with 2, 4 and
    // then 1 entries. A binding left over from a longer list would show as extra entries or as a
    // wrong first one.
    EXPECT_EQ(Objects(HolderOf(overridden).points), (std::vector<GameObject*>{At(overridden, "slots/b")}));
    EXPECT_TRUE(log.Records().empty());
}
