/*
 * Feeds pointer input to the event system and compares the handler callbacks, in order, with an
 * expected list. Components on image boxes append "name:event" to one log owned by the fixture, so
 * a single comparison covers the order across several objects. Input is queued, either straight
 * into Input or through UiDriver, and the callbacks follow when a Step() runs; switching the event
 * system off is the exception and delivers its closing events at once. Boxes must have been
 * through a Step() before they are pressed.
 */
#include "engine/platform/window/Input.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/UiDriver.h"
#include "UiFixture.h"

#include <vector>

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Records every pointer callback as "name:event".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IInitializePotentialDragHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Has to be set before the first event, because Note writes through it without a check; Target
    // does so on creation.
    Calls* log = nullptr;
    bool drags = true;
    // A pointer and not a copy, so a test that reads it after the release sees what the event
    // system has changed since the callback, such as a cleared drag target.
    PointerEventData* last = nullptr;
    void Note(const char* what, PointerEventData& e) {
        log->push_back(name() + ":" + what);
        last = &e;
    }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Note("init", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
};

// Takes presses and clicks but no drags.
struct ClickOnly : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    // Without hover or drag handlers this component logs no enter, exit or drag lines, which keeps
    // the expected lists down to the press itself.
    Calls* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
};

class EventSystemTest : public spider::testing::UiFixture {
protected:
    // The recorder sits on an image because the pointer needs a graphic to hit.
    Recorder* Target(GameObject* parent, const std::string& n, Rect r) {
        auto* rec = ImageBox(parent, n, r)->gameObject()->AddComponent<Recorder>();
        rec->log = &events;
        return rec;
    }
    Input& input() { return Input::Of(*world); }
    Calls events;
};

// Takes the list by value, so the caller's log stays whole. It is used to leave out hover lines
// that say nothing about the press.
Calls Without(Calls l, const std::string& suffix) {
    std::erase_if(l, [&](const std::string& s) { return s.ends_with(suffix); });
    return l;
}

}  // namespace

TEST_F(EventSystemTest, APressThatBecameADragNeverClicks) {
    struct Case {
        const char* name;
        int screenW;   // 1080: threshold 10 px; 540: the same 10 reference px are 5 screen px
        float moveBy;  // screen pixels, in one move before the release
        Calls expected;
    } cases[] = {
        {"still", 1080, 0, {"card:down", "card:init", "card:up", "card:click"}},
        {"under the threshold", 1080, 9, {"card:down", "card:init", "card:up", "card:click"}},
        {"past the threshold", 1080, 12, {"card:down", "card:init", "card:begin", "card:drag", "card:up", "card:end"}},
        {"scaled window, same 9 px",
         540,
         9,
         {"card:down", "card:init", "card:begin", "card:drag", "card:up", "card:end"}},
        {"scaled window, 4 px", 540, 4, {"card:down", "card:init", "card:up", "card:click"}},
    };
    for (auto& c : cases) {
        // Multiplying first keeps the integer arithmetic exact: 540 x 16 / 9 = 960. Both windows
        // have the reference shape, so the scale is 1 or 0.5.
        Screen::SetSize(c.screenW, c.screenW * 16 / 9);
        auto* canvas = MakeCanvas("c");
        Target(canvas, "card", {0, 0, 400, 400});
        Step();
        events.clear();
        float s = canvas->GetComponent<Canvas>()->scaleFactor();
        // The press point is scaled to stay on the card, while moveBy is already in screen pixels.
        // At scale 0.5 the threshold is 5, so a move of 9 drags and one of 4 still clicks.
        Vector2 p{100 * s, 100 * s};
        input().QueuePointerDown(p);
        // Press, move and release each get a frame of their own, so the drag has begun before the
        // release is handled.
        Step();
        if (c.moveBy > 0) input().QueuePointerMove(p + Vector2{c.moveBy, 0});
        Step();
        input().QueuePointerUp(p + Vector2{c.moveBy, 0});
        Step();
        EXPECT_EQ(Without(events, "enter"), c.expected) << c.name;
        // The canvas must go before the next case, or its card would still lie under the pointer.
        Object::DestroyImmediate(canvas);
    }
}

TEST_F(EventSystemTest, ThePressedObjectKeepsThePointerUntilRelease) {
    auto* canvas = MakeCanvas("c");
    auto* a = Target(canvas, "a", {0, 0, 100, 100});
    Target(canvas, "b", {200, 0, 100, 100});
    Step();
    UiDriver driver(*world);
    driver.PointerDown({50, 50});
    driver.Step();
    // This move of 200 pixels passes the threshold at once. The hover change is reported first,
    // then the begin and the first drag; the second move adds just another drag.
    driver.PointerMove({250, 50});
    driver.PointerMove({260, 50});
    driver.PointerUp({260, 50});
    driver.Step();
    // a got everything for its press (drag events included) although the pointer
    // ended over b; b only saw the pointer pass; nobody clicked.
    EXPECT_EQ(events, (Calls{"a:enter", "a:down", "a:init", "a:exit", "b:enter", "a:begin", "a:drag", "a:drag", "a:up",
                             "a:end"}));
    ASSERT_NE(a->last, nullptr);
    EXPECT_EQ(a->last->pressPosition, (Vector2{50, 50}));
    EXPECT_EQ(a->last->delta, (Vector2{0, 0}));  // the release did not move
    EXPECT_EQ(a->last->pointerDrag(), nullptr);  // cleared after the release
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndClickNeedsTheSameObject) {
    auto* canvas = MakeCanvas("c");
    auto* button = ImageBox(canvas, "button", {0, 0, 200, 100})->gameObject();
    auto* click = button->AddComponent<ClickOnly>();
    click->log = &events;
    ImageBox(button, "label", {10, 10, 100, 50});  // hit first, handles nothing
    auto* other = ImageBox(canvas, "other", {300, 0, 100, 100})->gameObject();
    other->AddComponent<ClickOnly>()->log = &events;
    Step();
    UiDriver driver(*world);
    EXPECT_TRUE(driver.Click("c/button/label"));
    EXPECT_EQ(events, (Calls{"button:down", "button:up", "button:click"}));
    events.clear();
    // Released over another clickable object: the press ends, nothing clicks.
    driver.PointerDown({50, 50});
    // The press at (50, 50) lands on the label, which spans (10, 10)..(110, 60), and bubbles up to
    // the button. The release is sent to that button as well, so the object under the pointer
    // hears nothing.
    driver.PointerMove({350, 50});
    driver.PointerUp({350, 50});
    driver.Step();
    EXPECT_EQ(events, (Calls{"button:down", "button:up"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheTopmostHitThroughTheHierarchy) {
    auto* canvas = MakeCanvas("c");
    auto* panel = Target(canvas, "panel", {0, 0, 400, 200});
    Target(panel->gameObject(), "left", {0, 0, 100, 100});
    Target(panel->gameObject(), "right", {200, 0, 100, 100});
    Step();
    UiDriver driver(*world);
    // The four moves are queued together and still handled one by one. Entering a child also
    // enters its parent, child first; at (150, 50) the pointer leaves the child but is still on
    // the panel, so the panel exits only at (600, 50).
    for (Vector2 p : {Vector2{50, 50}, Vector2{150, 50}, Vector2{250, 50}, Vector2{600, 50}}) driver.PointerMove(p);
    driver.Step();
    EXPECT_EQ(events, (Calls{"left:enter", "panel:enter", "left:exit", "right:enter", "right:exit", "panel:exit"}));
}

TEST_F(EventSystemTest, SwitchedOffItDropsInputAndEndsADragWithoutAClick) {
    auto* canvas = MakeCanvas("c");
    Target(canvas, "card", {0, 0, 400, 400});
    Step();
    auto& es = EventSystem::Of(*world);
    UiDriver driver(*world);
    es.SetEnabled(false);
    driver.Click("c/card");
    EXPECT_TRUE(events.empty());
    es.SetEnabled(true);
    driver.PointerDown({100, 100});
    // Sixty pixels are past the threshold, so a drag is running when the system is switched off.
    driver.PointerMove({100, 160});
    driver.Step();
    events.clear();
    es.SetEnabled(false);  // e.g. an input lock taken mid-drag
    // No step is needed: SetEnabled itself ends the press. The order is up, end, exit, with no
    // click because the press had become a drag.
    EXPECT_EQ(events, (Calls{"card:up", "card:end", "card:exit"}));
    driver.PointerUp({100, 160});
    driver.Step();
    // The late release finds no press to end and adds nothing to the three calls.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(EventSystemTest, DriverFindsNodesByPathAndReportsCoveredTargets) {
    auto* scene = GameObject::Create("play_scene");
    auto* canvas = MakeCanvas("main_canvas");
    canvas->transform()->SetParent(scene->transform(), false);
    auto* root = Box(canvas, "root", {0, 0, 1080, 1920});
    auto* close = ImageBox(root, "close_button", {900, 1700, 100, 100})->gameObject();
    close->AddComponent<ClickOnly>()->log = &events;
    Step();
    UiDriver driver(*world);
    // A path may start at any object, not just at a root, so the scene name can be left out.
    EXPECT_EQ(driver.Find("main_canvas/root/close_button"), close);
    EXPECT_EQ(driver.Find("play_scene/main_canvas/root/close_button"), close);
    EXPECT_EQ(driver.Find("main_canvas/root/missing"), nullptr);
    EXPECT_TRUE(driver.Click("main_canvas/root/close_button"));
    EXPECT_EQ(events, (Calls{"close_button:down", "close_button:up", "close_button:click"}));

    auto* dim = MakeCanvas("dim", 100);
    // A fully clear image is not drawn but still takes hits, which is what makes it cover the
    // button.
    ImageBox(dim, "Background", {0, 0, 1080, 1920})->SetColor(Color::clear());
    Step();
    events.clear();
    // Click reports false when something else lies on top, and sends no events to either object.
    EXPECT_FALSE(driver.Click("main_canvas/root/close_button"));
    EXPECT_TRUE(events.empty());

    // A popup with the same paths above the dim layer: the path means its button.
    auto* popup = GameObject::Create("setting_scene");
    // Order 400 puts the popup above the dim layer at 100. Of two equal paths the one drawn on top
    // wins; adding the scene name still reaches the lower one.
    auto* popupCanvas = MakeCanvas("main_canvas", 400);
    popupCanvas->transform()->SetParent(popup->transform(), false);
    auto* popupRoot = Box(popupCanvas, "root", {0, 0, 1080, 1920});
    auto* popupClose = ImageBox(popupRoot, "close_button", {100, 100, 100, 100})->gameObject();
    popupClose->AddComponent<ClickOnly>()->log = &events;
    Step();
    EXPECT_EQ(driver.Find("main_canvas/root/close_button"), popupClose);
    EXPECT_EQ(driver.Find("play_scene/main_canvas/root/close_button"), close);
    EXPECT_TRUE(driver.Click("main_canvas/root/close_button"));
    EXPECT_EQ(events, (Calls{"close_button:down", "close_button:up", "close_button:click"}));
    popup->SetActive(false);
    EXPECT_EQ(driver.Find("main_canvas/root/close_button"), close);  // inactive matches come last

    // Two starts on one canvas: the later is drawn over the earlier and wins;
    // below one start, the first child of a name is the only one.
    auto* secondRoot = Box(canvas, "root", {0, 0, 1080, 1920});
    auto* secondClose = ImageBox(secondRoot, "close_button", {500, 500, 100, 100})->gameObject();
    Step();
    EXPECT_EQ(driver.Find("root/close_button"), secondClose);
    EXPECT_EQ(driver.Find("main_canvas/root/close_button"), close);
}
