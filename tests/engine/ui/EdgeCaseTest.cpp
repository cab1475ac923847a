#include "engine/platform/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "UiFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Logs pointer callbacks and runs a chosen action inside one of them.
struct Actor : Component,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerClickHandler,
               IPointerEnterHandler,
               IPointerExitHandler,
               IBeginDragHandler,
               IDragHandler,
               IEndDragHandler {
    Calls* log = nullptr;
    std::string actOn;  // which callback runs the action
    std::function<void(Actor&)> action;
    void Note(const char* what) {
        log->push_back(name() + ":" + what);
        if (actOn == what && action) {
            auto a = std::move(action);  // once
            a(*this);
        }
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class EdgeCaseTest : public spider::testing::UiFixture {
protected:
    Actor* Target(GameObject* parent, const std::string& n, Rect r) {
        auto* a = ImageBox(parent, n, r)->gameObject()->AddComponent<Actor>();
        a->log = &events;
        return a;
    }
    Calls events;
};

}  // namespace

// A handler may destroy its own object (or its canvas) at once while the event
// system is still working on that press; nothing may touch the freed objects.
TEST_F(EdgeCaseTest, AHandlerDestroyingItsObjectAtOnceIsSafe) {
    struct Case {
        const char* callback;
        bool wholeCanvas;
    } cases[] = {{"down", false}, {"down", true}, {"up", false}, {"up", true},    {"click", false},
                 {"enter", false}, {"exit", false}, {"begin", false}, {"drag", true}, {"end", false}};
    for (auto& c : cases) {
        auto* canvas = MakeCanvas("c");
        auto* panel = Target(canvas, "panel", {0, 0, 600, 600});
        auto* card = Target(panel->gameObject(), "card", {0, 0, 400, 400});
        card->actOn = c.callback;
        card->action = [&, canvas, wholeCanvas = c.wholeCanvas](Actor& self) {
            Object::DestroyImmediate(wholeCanvas ? canvas : self.gameObject());
        };
        Step();
        Handle<GameObject> keep = canvas;
        UiDriver driver(*world);
        driver.PointerMove({100, 100});
        driver.PointerDown({100, 100});
        driver.PointerMove({100, 200});
        driver.PointerUp({100, 200});
        driver.PointerMove({500, 500});
        driver.PointerMove({900, 900});
        driver.Step();
        driver.PointerDown({100, 100});
        driver.PointerUp({100, 100});
        driver.Step();
        if (GameObject* left = keep.get()) Object::DestroyImmediate(left);
        events.clear();
    }
}

// Switching the event system off from inside the press must still end the
// press on the object that took it.
TEST_F(EdgeCaseTest, SwitchingOffFromAPressHandlerReleasesThatPress) {
    struct Case {
        const char* callback;
        Calls expected;
    } cases[] = {
        {"down", {"card:down", "card:up", "card:exit"}},
        {"begin", {"card:down", "card:begin", "card:up", "card:end", "card:exit"}},
    };
    for (auto& c : cases) {
        auto* canvas = MakeCanvas("c");
        auto* card = Target(canvas, "card", {0, 0, 400, 400});
        card->actOn = c.callback;
        card->action = [this](Actor&) { EventSystem::Of(*world).SetEnabled(false); };
        Step();
        UiDriver driver(*world);
        driver.PointerDown({100, 100});
        driver.PointerMove({100, 200});
        driver.PointerUp({100, 200});
        driver.Step();
        std::erase(events, "card:enter");
        EXPECT_EQ(events, c.expected) << c.callback;
        auto& es = EventSystem::Of(*world);
        es.SetEnabled(true);
        EXPECT_FALSE(es.pointer().dragging) << c.callback;
        EXPECT_EQ(es.pointer().pointerPress(), nullptr) << c.callback;
        EXPECT_EQ(es.pointer().pointerDrag(), nullptr) << c.callback;
        Object::DestroyImmediate(canvas);
        events.clear();
    }
}

// Huge or lopsided tiled areas stay within the tile budget and finish.
TEST(ImageMeshEdgeTest, TiledMeshesStayBoundedForHugeOrThinAreas) {
    struct Case {
        const char* name;
        Rect pos;
        Vector2 tile;
    } cases[] = {
        {"long and thin", {-5e9f, -0.5f, 1e10f, 1}, {1, 1}},
        {"far too long to step through", {-5e11f, -0.5f, 1e12f, 1}, {1, 1}},
        {"tall and thin", {0, 0, 2, 1e9f}, {1, 1}},
        {"huge both ways", {-1e30f, -1e30f, 2e30f, 2e30f}, {10, 10}},
    };
    for (auto& c : cases) {
        VertexHelper vh;
        image_mesh::AddTiled(vh, c.pos, {}, c.tile, Color::white());
        EXPECT_GT(vh.currentVertCount(), 0) << c.name;
        EXPECT_LE(vh.currentVertCount(), 4 * 4096) << c.name;
    }
}

// Text at its limits: nothing to show, no room, characters of several bytes.
TEST_F(EdgeCaseTest, TextWithNoRoomOrWideCharactersStillLaysOut) {
    auto* canvas = MakeCanvas("c");
    struct Case {
        const char* text;
        Rect rect;
        std::u32string drawn;  // codepoints in order, '|' between lines
    } cases[] = {
        {"", {0, 0, 200, 100}, U""},
        {"   ", {0, 0, 200, 100}, U""},
        {"\n\n", {0, 0, 200, 100}, U""},
        {"abc", {0, 0, 0, 100}, U"a|b|c"},                         // no width: one character a line
        {"abcdef", {0, 0, 25, 1000}, U"ab|cd|ef"},                  // a word wider than the line
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", {0, 0, 25, 1000}, U"\u65E5\u672C|\u8A9E"},
        {"\xC3\xBC \xF0\x9F\x83\x8F", {0, 0, 15, 1000}, U"\u00FC|\U0001F0CF"},
        {"a\xE6\x97", {0, 0, 200, 100}, U"a\uFFFD"},  // cut off inside a character
    };
    int n = 0;
    for (auto& c : cases) {
        auto* t = Box(canvas, "t" + std::to_string(n++), c.rect)->AddComponent<Text>();
        t->SetFontSize(20);
        t->SetText(c.text);
        std::u32string drawn;
        int line = 0;
        for (auto& g : t->glyphs()) {
            if (g.line != line) drawn += U'|';
            line = g.line;
            drawn += g.codepoint;
        }
        EXPECT_EQ(drawn, c.drawn) << c.text;
    }
    const DrawList& list = Frame();
    std::size_t glyphs = 0;
    for (auto& cmd : list.commands) glyphs += cmd.glyphs.size();
    EXPECT_EQ(glyphs, 3u + 6 + 3 + 2 + 2);
}
