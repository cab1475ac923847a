#include "ScrollFixture.h"

#include "engine/platform/window/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui_kit/UIZoomableRect.h"

#include <cmath>
#include <vector>

using namespace engine;
using Tarnwick::UI::UIs::UIZoomableRect;

namespace {

// A 600 x 600 zoom area in a vertical list, zooming a 400 x 400 picture in its middle.
class ZoomTest : public spider::testing::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        GameObject* list = Node(canvas, "list", {0, 0}, {800, 800});
        list->AddComponent<Image>();
        scroll = list->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        content = Node(list, "content", {0, 0}, {800, 1600})->rectTransform();
        scroll->SetContent(content);
        GameObject* area = Node(content->gameObject(), "zoom", {0, 0}, {600, 600});
        area->AddComponent<Image>();
        zoom = area->AddComponent<UIZoomableRect>();
        picture = Node(area, "picture", {0, 0}, {400, 400})->rectTransform();
        picture->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
        zoom->Target = picture;
        Step();
    }

    float Scale() const { return picture->localScale().x; }

    // Where a point of the picture, given from its bottom-left corner, shows on screen.
    Vector2 OnScreen(Vector2 fromCorner) const {
        const Rect r = picture->rect();
        const Vector2 local = fromCorner - Vector2{r.width * picture->pivot().x, r.height * picture->pivot().y};
        return RectTransformUtility::WorldToScreenPoint(nullptr, picture->TransformPoint({local.x, local.y, 0}));
    }

    // Ctrl held from the frame before the turn to the frame after it.
    void Wheel(Vector2 at, float steps, bool control) {
        Input& input = Input::Of(*world);
        if (control) input.QueueKey(KeyCode::LeftControl, true);
        input.QueuePointerMove(at);
        Step();
        InputEvent e;
        e.type = InputEvent::Type::Scroll;
        e.scroll = {0, steps};
        input.Queue(e);
        Step();
        if (control) input.QueueKey(KeyCode::LeftControl, false);
        Step();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    UIZoomableRect* zoom = nullptr;
    RectTransform* picture = nullptr;
};

}  // namespace

TEST_F(ZoomTest, CtrlAndTheWheelZoomWithinTheLimitsAboutThePointer) {
    struct Row {
        bool control;
        float steps;
        float scale;
    };
    const Row rows[] = {
        {true, 1, 1.1f}, {true, 2, 1.331f}, {true, 40, 5}, {true, 1, 5}, {true, -3, 5 / 1.331f}, {true, -80, 1},
    };
    const Vector2 pointer{540 + 120, 960 - 80};  // over the picture, off its middle
    const Vector2 point{200 + 120, 200 - 80};     // that spot of the picture, from its corner
    for (const Row& row : rows) {
        Wheel(pointer, row.steps, row.control);
        EXPECT_NEAR(Scale(), row.scale, 1e-3) << row.steps;
        const Vector2 shown = OnScreen(point);
        EXPECT_NEAR(shown.x, pointer.x, 0.05f) << row.steps;  // the spot under the pointer stays under it
        EXPECT_NEAR(shown.y, pointer.y, 0.05f) << row.steps;
    }
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ZoomTest, WithoutCtrlTheWheelScrollsTheListAround) {
    Wheel({540, 960}, -1, false);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, scroll->scrollSensitivity());
}

TEST_F(ZoomTest, APinchWidensOrNarrowsByTheFingersMovementWithinTheLimits) {
    const std::vector<Vector2> fingers{{440, 960}, {640, 960}};  // about (540, 960)
    struct Row {
        Vector2 at, moved;
        float scale;  // after this move, from the last
    };
    // Moving apart widens: (dx + dy) / 2 fingers / 100 reference pixels per unit.
    const Row rows[] = {
        {{640, 960}, {100, 0}, 1.5f}, {{440, 960}, {-100, 0}, 2.0f}, {{440, 960}, {40, 0}, 1.8f},
        {{640, 1000}, {0, 2000}, 5.0f}, {{640, 900}, {0, 2000}, 1.0f},
    };
    PointerEventData e;
    for (const Row& row : rows) {
        e.position = row.at;
        e.delta = row.moved;
        zoom->Pinch(fingers, e);
        EXPECT_NEAR(Scale(), row.scale, 1e-4) << row.at.x << " " << row.moved.x << " " << row.moved.y;
    }
    e.delta = {500, 500};
    zoom->Pinch(std::vector<Vector2>{{640, 960}}, e);  // one finger is no pinch
    zoom->OnDrag(e);                                    // nor is the mouse
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ZoomTest, ZoomingInTakesLongerTheFurtherItGoesAndAPressStopsIt) {
    zoom->ZoomTo({540, 960});  // from 1 to 5: the whole MaxZoomTime, default ease
    struct Instant {
        double at;
        float scale;
    };
    for (const Instant& i : {Instant{0.5, 1 + 4 * 0.75f}, Instant{1.0, 5}}) {
        StepTo(i.at);
        EXPECT_NEAR(Scale(), i.scale, 1e-3) << i.at;
    }
    zoom->ZoomTo({540, 960});  // already at the most: nothing
    EXPECT_FALSE(TweenManager::Get().IsTweening(picture));

    picture->SetLocalScale({3, 3, 1});
    zoom->ZoomTo({540, 960});  // half the way: half the time
    StepTo(1.2);
    PointerEventData press;
    zoom->OnInitializePotentialDrag(press);
    const float stopped = Scale();
    StepTo(2.0);
    EXPECT_FLOAT_EQ(Scale(), stopped);
    EXPECT_GT(stopped, 3);
    EXPECT_LT(stopped, 5);
}

TEST_F(ZoomTest, ZoomingToAPointBringsItToTheScreenMiddle) {
    picture->SetAnchoredPosition({100, 50});
    zoom->ZoomToCenter({540 + 100, 960 + 50, 0});  // the picture's middle, at scale 1: 1 s
    StepTo(0.9);
    EXPECT_LT(Scale(), 5);
    StepTo(1.0);
    EXPECT_NEAR(Scale(), 5, 1e-4);
    EXPECT_NEAR(picture->anchoredPosition().x, 0, 0.01f);  // the screen middle in the zoom area
    EXPECT_NEAR(picture->anchoredPosition().y, 0, 0.01f);
}
