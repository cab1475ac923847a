/*
 * Puts one card on a scaled canvas, drives a pointer over it and compares the tap, start, drag and
 * end reports of its handler with an expected list. Open must run first: it creates the handler,
 * the driver and the press point the other steps use. Gesture sends input through the engine, a
 * frame per step, while some tests call the handler directly to control which calls share a frame.
 * Both routes reach the listeners that Note attaches, which append to one list in order of
 * arrival.
 */
#include "engine/platform/window/Input.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTemplateTypes.h"
#include "support/WorldFixture.h"
#include "ui_kit/TarnwickEventTrigger.h"

#include <string>
#include <vector>

using engine::PointerEventData;
using engine::Vector2;
using Tarnwick::ScreenOrientations::TarnwickEventTrigger;

namespace {

using Reports = std::vector<std::string>;

// A card-sized image with the handler, on the house canvas, in a window of
// the test's size; every report of the handler is written down.
class CardPointerTest : public spider::testing::WorldFixture {
protected:
    // Both window sizes used here keep the 1080 by 1920 shape, so the scale is plain: 1080/1080 =
    // 1, or 540/1080 = 960/1920 = 0.5.
    void Open(int width, int height) {
        engine::RegisterUiComponents();
        engine::Screen::SetSize(width, height);
        auto* canvas = engine::GameObject::CreateUI("canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* card = engine::GameObject::CreateUI("card");
        card->transform()->SetParent(canvas->transform(), false);
        card->rectTransform()->SetSizeDelta({102, 145});
        card->AddComponent<engine::Image>();
        trigger = card->AddComponent<TarnwickEventTrigger>();
        Note(trigger->OnPointerClickEvent, "tap");
        Note(trigger->OnStartDragEvent, "start");
        Note(trigger->OnDragEvent, "drag");
        Note(trigger->OnEndDragEvent, "end");
        driver = std::make_unique<engine::UiDriver>(*world);
        Step();
        centre = driver->ScreenCenter(card);
    }
    // The driver was built on the world, so it goes before the base class takes the world down.
    // The window size is global and must be put back for later tests.
    void TearDown() override {
        driver.reset();
        WorldFixture::TearDown();
        engine::Screen::SetSize(540, 960);
    }
    // A new world for the next case of a table.
    void Fresh() {
        // For the first case this takes down the unused world from SetUp, when the driver is still
        // null. Open must follow before trigger is used again.
        TearDown();
        SetUp();
        reports.clear();
    }

    void Note(engine::Event<PointerEventData&>& event, std::string what) {
        event.Add([this, what](PointerEventData& e) {
            reports.push_back(what);
            lastDelta = e.delta;
        });
    }
    // Press at the card's centre, one move per frame to each x offset (screen
    // pixels), then release where the last move ended.
    void Gesture(const std::vector<float>& moves) {
        driver->PointerDown(centre);
        driver->Step();
        Vector2 at = centre;
        // Offsets count from the press, not from the previous move: {10, 35} visits centre + 10,
        // then centre + 35. Without moves the release is at the centre.
        for (float dx : moves) {
            at = centre + Vector2{dx, 0};
            driver->PointerMove(at);
            driver->Step();
        }
        driver->PointerUp(at);
        driver->Step();
    }

    TarnwickEventTrigger* trigger = nullptr;
    std::unique_ptr<engine::UiDriver> driver;
    Vector2 centre;
    Reports reports;
    Vector2 lastDelta;
};

}  // namespace

// The engine begins a drag 10 reference pixels from the press; the handler
// counts 20 more from there. A 540-wide window halves both in screen pixels.
TEST_F(CardPointerTest, APressIsATapOrADragNeverBoth) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<float> moves;  // screen pixels from the press
        Reports expected;
    } cases[] = {
        {"still", 1080, 1920, {}, {"tap"}},
        {"short of the engine's drag", 1080, 1920, {5}, {"tap"}},
        {"15 past the begin", 1080, 1920, {10, 25}, {"tap"}},
        {"exactly 20 past the begin", 1080, 1920, {10, 30}, {"tap"}},
        {"25 past the begin", 1080, 1920, {10, 35}, {"start", "end"}},
        {"then further", 1080, 1920, {10, 35, 40, 60}, {"start", "drag", "drag", "end"}},
        {"one long move", 1080, 1920, {60}, {"tap"}},
        {"half-size window, 11 reference px", 540, 960, {5, 10.5f}, {"tap"}},
        {"half-size window, 22 reference px", 540, 960, {5, 16}, {"start", "end"}},
    };
    // With {10, 35} the drag begins at 10 and 35 lies 25 past it, so start is raised, and that
    // same move raises no drag. With {10, 30} the distance is exactly 20, still a tap. With {60}
    // the drag begins at 60 and nothing moves after it. At half size {5, 10.5} is 5.5 screen
    // pixels, or 11 reference pixels, and {5, 16} is 22.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Open(c.width, c.height);
        Gesture(c.moves);
        EXPECT_EQ(reports, c.expected);
    }
}

// dela sums the moves from the press, 12 + 8 + 20 = 40, while the threshold counts from the begin:
// 8 at the second move, 28 at the third.
TEST_F(CardPointerTest, TheStartCarriesTheWholeMoveSinceTheEngineBeganTheDrag) {
    Open(1080, 1920);
    Gesture({12, 20, 40});
    ASSERT_EQ(reports, (Reports{"start", "end"}));
    // Begun on the move to 12 (its 12 px counted once), started on the move to 40.
    EXPECT_EQ(trigger->dela, (Vector2{40, 0}));
}

// A begin and an end at one position cover no distance and count as a tap. That end closes the
// drag, so the second drag and end are ignored like the first ones.
TEST_F(CardPointerTest, ReportsOutsideAnOpenDragRaiseNothing) {
    Open(1080, 1920);
    PointerEventData e;
    e.position = centre + Vector2{50, 0};
    trigger->OnDrag(e);
    trigger->OnEndDrag(e);
    EXPECT_TRUE(reports.empty());

    trigger->OnBeginDrag(e);
    trigger->OnEndDrag(e);
    trigger->OnDrag(e);
    trigger->OnEndDrag(e);
    EXPECT_EQ(reports, (Reports{"tap"}));
}

// Direct calls let the end and the click share a frame. The 30 pixel move passes the 20, and the
// same click counts as a tap once Step has moved to the next frame.
TEST_F(CardPointerTest, AClickInTheFrameADragEndedIsSwallowed) {
    Open(1080, 1920);
    PointerEventData e;
    e.position = centre;
    trigger->OnBeginDrag(e);
    e.position = centre + Vector2{30, 0};
    trigger->OnDrag(e);
    trigger->OnEndDrag(e);
    trigger->OnPointerClick(e);
    EXPECT_EQ(reports, (Reports{"start", "end"}));
    Step();
    trigger->OnPointerClick(e);
    EXPECT_EQ(reports, (Reports{"start", "end", "tap"}));
}

TEST_F(CardPointerTest, ADragOpenWhenTheGameWasPausedEndsWhenItReturns) {
    struct Case {
        const char* name;
        std::vector<float> moves;
        Reports expected;
    } cases[] = {
        {"past the threshold", {10, 35}, {"start", "end"}},
        {"short of it", {10, 20}, {"tap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Open(1080, 1920);
        driver->PointerDown(centre);
        driver->Step();
        for (float dx : c.moves) {
            driver->PointerMove(centre + Vector2{dx, 0});
            driver->Step();
        }
        // By now the list holds all but its last report: {10, 35} has raised start, {10, 20}
        // nothing. The return adds the end or the tap and closes the drag.
        world->SendApplicationPause(true);
        EXPECT_EQ(reports.size(), c.expected.size() - 1) << "a pause alone ends nothing";
        world->SendApplicationPause(false);
        EXPECT_EQ(reports, c.expected);
        // The press let go after the return adds nothing.
        driver->PointerMove(centre + Vector2{80, 0});
        driver->Step();
        driver->PointerUp(centre + Vector2{80, 0});
        driver->Step();
        EXPECT_EQ(reports, c.expected);
    }
}
