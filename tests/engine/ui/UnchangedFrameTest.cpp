// A still UI hands over last frame's list without building it; every way
// the screen can change must mark a change, or the window would miss it.
#include "engine/render/RedrawGate.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/ParticleSystem.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "UiFixture.h"

#include <functional>

using namespace engine;

namespace {

// Draws from a field it never marks as changed: a fault the check must catch.
struct UnmarkedGraphic final : Graphic {
    // Goes straight into the command's pixelSize, so a plain write here alters the drawn list with
    // no setter in between.
    float size = 10;
    void AppendDrawCommands(UiDrawContext& ctx) override { ctx.list->Add(DrawCommand::Kind::Text).pixelSize = size; }
};

class UnchangedFrameTest : public spider::testing::UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        Build();
    }
    // Kept apart from SetUp because Rebuild runs it again on a new world. It therefore sets
    // everything a case may have left behind: the screen size, which one case changes, the
    // recorded list, and the link from the new world's service to the renderer.
    void Build() {
        Screen::SetSize(1080, 1920);
        renderer = RecordingRenderer();
        UiRenderService::Of(*world).SetRenderer(&renderer);
        // With the check on, a missed change is still replaced by the new list, as the last test
        // shows. That would hide the very fault the other tests look for, so it stays off here.
        UiRenderService::Of(*world).SetCheckSkips(false);
        canvas = MakeCanvas("canvas");
        group = Box(canvas, "group", {0, 0, 1080, 1920})->AddComponent<CanvasGroup>();
        picture = ImageBox(group->gameObject(), "picture", {10, 10, 100, 100});
        other = ImageBox(group->gameObject(), "other", {300, 10, 100, 100});
        label = Box(group->gameObject(), "label", {10, 300, 400, 80})->AddComponent<Text>();
        label->SetText("still");
        row = Box(group->gameObject(), "row", {10, 600, 600, 100})->AddComponent<HorizontalLayoutGroup>();
        ImageBox(row->gameObject(), "a", {0, 0, 50, 50});
        ImageBox(row->gameObject(), "b", {0, 0, 50, 50});
    }
    void Rebuild() {
        // The old world must be gone before the new one exists; assigning alone would construct
        // the second while the first still lived. The scene pointers below are stale from here
        // until Build fills them again.
        world.reset();
        world = std::make_unique<World>();
        Build();
    }
    World& scene() { return *world; }
    // MakeCanvas is protected in the fixture, and C++ does not let the class generated by TEST_F
    // reach it through an UnchangedFrameTest reference. The change functions only hold such a
    // reference, so they need this public way in.
    GameObject* NewCanvas(const std::string& name, int order) { return MakeCanvas(name, order); }
    // The list a build from scratch makes now.
    DrawList Fresh() {
        // Built into a local list without a step, so renderer.last stays as the frame left it and
        // the two can be compared.
        DrawList list;
        UiRenderService::Of(*world).Build(list);
        return list;
    }

    GameObject* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Image* picture = nullptr;
    Image* other = nullptr;
    Text* label = nullptr;
    HorizontalLayoutGroup* row = nullptr;
};

TEST_F(UnchangedFrameTest, AStillFrameIsNotBuiltAgain) {
    Step(1.0 / 120.0, 2);
    const std::uint64_t stamp = renderer.last.stamp;
    // Rules out a pass by two unstamped lists, which would compare equal at zero.
    ASSERT_NE(stamp, 0u);
    Step(1.0 / 120.0, 5);
    EXPECT_EQ(renderer.last.stamp, stamp) << "the same list, handed over again";
    EXPECT_TRUE(RedrawGate::SameFrame(renderer.last, Fresh()));
}

TEST_F(UnchangedFrameTest, EveryChangeReachesTheListHandedOver) {
    struct Case {
        const char* what;
        std::function<void(UnchangedFrameTest&)> change;
    };
    // A copy, so the texture can be set on it without touching the sprite OfSize returned.
    auto red = std::make_shared<Sprite>(*Sprite::OfSize("red", 10, 10));
    auto pixels = std::make_shared<Texture>();
    pixels->width = pixels->height = 10;
    red->texture = pixels;
    const Case cases[] = {
        {"a node moved", [](UnchangedFrameTest& t) { t.picture->rectTransform()->SetAnchoredPosition({40, 40}); }},
        {"a node turned", [](UnchangedFrameTest& t) { t.picture->transform()->SetLocalEulerAngles({0, 0, 30}); }},
        {"a parent moved", [](UnchangedFrameTest& t) { t.group->rectTransform()->SetAnchoredPosition({5, 0}); }},
        {"a node resized", [](UnchangedFrameTest& t) { t.picture->rectTransform()->SetSizeDelta({60, 60}); }},
        {"siblings reordered", [](UnchangedFrameTest& t) { t.picture->transform()->SetAsLastSibling(); }},
        {"a colour changed", [](UnchangedFrameTest& t) { t.picture->SetColor(Color::blue()); }},
        {"a text changed", [](UnchangedFrameTest& t) { t.label->SetText("changed"); }},
        {"a text's size changed", [](UnchangedFrameTest& t) { t.label->SetFontSize(40); }},
        {"a node hidden", [](UnchangedFrameTest& t) { t.picture->gameObject()->SetActive(false); }},
        {"a graphic disabled", [](UnchangedFrameTest& t) { t.picture->SetEnabled(false); }},
        {"a node destroyed", [](UnchangedFrameTest& t) { Object::Destroy(t.other->gameObject()); }},
        {"a node added", [](UnchangedFrameTest& t) { ImageBox(t.group->gameObject(), "new", {500, 500, 10, 10}); }},
        {"a group faded", [](UnchangedFrameTest& t) { t.group->SetAlpha(0.5f); }},
        {"a move tween", [](UnchangedFrameTest& t) { DOLocalMove(t.picture->transform(), {200, 0, 0}, 10.0f); }},
        {"a fade tween", [](UnchangedFrameTest& t) { DOFade(t.group, 0.2f, 10.0f); }},
        {"a cross-fade", [](UnchangedFrameTest& t) { t.picture->CrossFadeAlpha(0.1f, 10.0f, true); }},
        {"particles playing",
         [](UnchangedFrameTest& t) {
             auto* fx = Box(t.canvas, "fx", {500, 500, 10, 10})->AddComponent<ParticleSystem>();
             // The long lifetime and high rate keep particles present and moving in the few frames
             // watched.
             fx->SetStartLifetime(100);
             fx->SetStartSpeed(50);
             fx->SetRateOverTime(1000);
         }},
        {"a layout's spacing", [](UnchangedFrameTest& t) { t.row->SetSpacing(30); }},
        {"a layout child added", [](UnchangedFrameTest& t) { ImageBox(t.row->gameObject(), "c", {0, 0, 50, 50}); }},
        {"a sprite swapped", [red](UnchangedFrameTest& t) { t.picture->SetSprite(red); }},
        {"an image filled", [](UnchangedFrameTest& t) {
             t.picture->SetType(Image::Type::Filled);
             t.picture->SetFillAmount(0.5f);
         }},
        {"a mask showing its graphic", [](UnchangedFrameTest& t) {
             t.other->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
         }},
        {"a canvas re-sorted", [](UnchangedFrameTest& t) {
             // An order only shows against another canvas: the new one starts on top with 5
             // against 0, then the first is raised to 9 and passes it.
             ImageBox(t.NewCanvas("top", 5), "over", {10, 10, 100, 100});
             t.canvas->GetComponent<Canvas>()->SetSortingOrder(9);
         }},
        {"the screen resized", [](UnchangedFrameTest&) { Screen::SetSize(720, 1280); }},
        {"the clear colour", [](UnchangedFrameTest& t) { UiRenderService::Of(t.scene()).SetClearColor(Color::red()); }},
    };
    for (const auto& c : cases) {
        // A new world for each case, so that one change cannot mark the frame on behalf of the
        // next.
        Rebuild();
        Step(1.0 / 120.0, 3);
        // Copied by value, since the following steps replace renderer.last.
        const DrawList before = renderer.last;
        c.change(*this);
        // More than one frame, because tweens and particles go on changing: one that marked only
        // its first step would fail on the second or third.
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            EXPECT_TRUE(RedrawGate::SameFrame(renderer.last, Fresh())) << c.what << ", frame " << frame;
        }
        // Guards the table itself. A case that altered nothing visible would pass the loop above
        // even if it marked nothing.
        EXPECT_FALSE(RedrawGate::SameFrame(renderer.last, before)) << c.what << ": not a change on screen";
    }
}

TEST_F(UnchangedFrameTest, TheCheckFindsAChangeThatMarkedNothing) {
    UiRenderService::Of(*world).SetCheckSkips(true);
    auto* odd = Box(canvas, "odd", {0, 0, 10, 10})->AddComponent<UnmarkedGraphic>();
    Step(1.0 / 120.0, 3);
    // Three still frames count nothing, so the check raises no false alarm before the field is
    // written.
    EXPECT_EQ(UiRenderService::Of(*world).missedChanges(), 0);
    // The drawn size goes from 10 to 20 unannounced; only comparing the kept list with a newly
    // built one can reveal it.
    odd->size = 20;
    Step();
    EXPECT_EQ(UiRenderService::Of(*world).missedChanges(), 1);
    EXPECT_TRUE(RedrawGate::SameFrame(renderer.last, Fresh())) << "the new list is the one handed over";
}

}  // namespace
