#include "engine/platform/window/Input.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/canvas/ImageMesh.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/UiDriver.h"
#include "UiFixture.h"

#include <algorithm>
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

// Destroy is deferred, but a destroyed object is out of the game at once: the
// rest of its press, in the same frame, must not reach it.
TEST_F(EdgeCaseTest, ADestroyedObjectGetsNoMoreOfItsPress) {
    for (const char* when : {"down", "begin"}) {
        auto* canvas = MakeCanvas("c");
        auto* card = Target(canvas, "card", {0, 0, 400, 400});
        card->actOn = when;
        card->action = [](Actor& self) { Object::Destroy(self.gameObject()); };
        Step();
        UiDriver driver(*world);
        driver.PointerDown({100, 100});
        driver.PointerMove({100, 200});
        driver.PointerMove({100, 250});
        driver.PointerUp({100, 100});
        driver.Step();
        std::erase(events, "card:enter");
        Calls expected = std::string(when) == "down" ? Calls{"card:down"} : Calls{"card:down", "card:begin"};
        EXPECT_EQ(events, expected) << when;
        Object::DestroyImmediate(canvas);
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

// Odd and landscape windows: what is drawn at a place is what a press there hits.
TEST_F(EdgeCaseTest, OddWindowSizesDrawAndHitTheSamePlaces) {
    struct Case {
        int w, h;
        float scale;  // Expand of the 1080 x 1920 reference
    } cases[] = {{541, 961, 961.0f / 1920}, {2000, 1000, 1000.0f / 1920}, {1080, 1921, 1}};
    for (auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        auto* canvas = MakeCanvas("c");
        auto* full = Box(canvas, "full", {0, 0, 0, 0})->rectTransform();
        full->SetAnchors({0, 0}, {1, 1});
        full->gameObject()->AddComponent<Image>();
        auto* corner = Target(canvas, "corner", {0, 0, 100, 100});
        corner->rectTransform()->SetAnchors({1, 1}, {1, 1});
        corner->rectTransform()->SetPivot({1, 1});
        corner->rectTransform()->SetAnchoredPosition({0, 0});
        const DrawList& list = Frame();
        std::string where = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-6f) << where;
        for (auto& cmd : list.commands) {
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (auto& v : cmd.vertices) {
                x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
                x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
            }
            float side = 100 * c.scale;
            Rect expect = cmd.source == "c/full" ? Rect{0, 0, float(c.w), float(c.h)}
                                                 : Rect{c.w - side, 0, side, side};
            EXPECT_NEAR(x0, expect.x, 1e-2f) << cmd.source << " " << where;
            EXPECT_NEAR(y0, expect.y, 1e-2f) << cmd.source << " " << where;
            EXPECT_NEAR(x1, expect.xMax(), 1e-2f) << cmd.source << " " << where;
            EXPECT_NEAR(y1, expect.yMax(), 1e-2f) << cmd.source << " " << where;
        }
        float side = 100 * c.scale;
        // Just inside the corner, and just outside it (screen y is up).
        EXPECT_EQ(EventSystem::Of(*world).HitAt({c.w - side * 0.02f, c.h - side * 0.02f}), corner->gameObject()) << where;
        if (side > 1) {
            EXPECT_NE(EventSystem::Of(*world).HitAt({c.w - side * 1.05f, c.h - side * 0.5f}), corner->gameObject())
                << where;
        }
        Object::DestroyImmediate(canvas);
    }
}

// A camera canvas keeps a hundredth of a world unit per canvas unit, so a
// small child is tiny in world space yet plainly on screen; it must still be hit.
TEST_F(EdgeCaseTest, SmallChildrenOfACameraCanvasAreHit) {
    auto* camGo = GameObject::Create("UI Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    auto* canvas = MakeCanvas("c");
    auto* cv = canvas->GetComponent<Canvas>();
    cv->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    cv->SetWorldCamera(cam);
    auto* icon = Target(canvas, "icon", {0, 0, 1000, 1000});
    for (float scale : {1.0f, 0.1f, 0.05f, 0.01f}) {
        icon->transform()->SetLocalScale({scale, scale, 1});
        Step();
        float side = 1000 * scale;  // screen pixels at the reference size
        EXPECT_EQ(EventSystem::Of(*world).HitAt({side * 0.5f, side * 0.5f}), icon->gameObject()) << scale;
        EXPECT_EQ(EventSystem::Of(*world).HitAt({side * 1.5f, side * 1.5f}), nullptr) << scale;
    }
}

TEST_F(EdgeCaseTest, AToggleCallbackDestroyingAnotherToggleOfItsGroupAtOnceIsSafe) {
    auto* canvas = MakeCanvas("c");
    auto* group = GameObject::CreateUI("group");
    group->transform()->SetParent(canvas->transform(), false);
    auto* tg = group->AddComponent<ToggleGroup>();
    tg->SetAllowSwitchOff(true);
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* go = GameObject::CreateUI("t" + std::to_string(i));
        go->transform()->SetParent(group->transform(), false);
        auto* t = go->AddComponent<Toggle>();
        t->SetGroup(tg);
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    Step();
    // Switching the first off destroys the last at once, mid-walk.
    GameObject* last = toggles[2]->gameObject();
    toggles[0]->onValueChanged.Add([last](bool on) {
        if (!on) Object::DestroyImmediate(last);
    });
    tg->SetAllTogglesOff(true);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(tg->ActiveToggles().empty());
    EXPECT_EQ(group->transform()->childCount(), 2);
}

TEST_F(EdgeCaseTest, AScaleButtonShrinkingUnderThePointerStillClicksAtItsEdge) {
    auto* canvas = MakeCanvas("c");
    auto* image = ImageBox(canvas, "button", {100, 100, 200, 100});  // pivot at its bottom-left
    auto* button = image->gameObject()->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::Scale);
    button->SetPressedScale(0.8f);
    button->SetScaleDuration(0);
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Step();
    UiDriver driver(*world);
    struct Case {
        Vector2 at;
        int clicks;
    } cases[] = {
        {{290, 150}, 1},  // beyond the shrunk edge (260), inside the resting one (300)
        {{200, 150}, 1},  // the middle: one click, not two
        {{305, 150}, 0},  // pressed outside: nothing
    };
    for (const auto& c : cases) {
        clicks = 0;
        driver.PointerDown(c.at);
        driver.Step(3);
        driver.PointerUp(c.at);
        driver.Step(3);
        EXPECT_EQ(clicks, c.clicks) << c.at.x;
    }
    // Pressed at the edge, released well outside the resting size: no click.
    clicks = 0;
    driver.PointerDown({290, 150});
    driver.Step(3);
    driver.PointerMove({292, 150});
    driver.PointerUp({320, 150});
    driver.Step(3);
    EXPECT_EQ(clicks, 0);
}
