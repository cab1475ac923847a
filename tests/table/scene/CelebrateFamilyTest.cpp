// The celebration family over a won table: the curve and ratio helpers, the
// holder's choice of member, the instant win for testing, and where each
// member's cards are on the screen at chosen instants of the manual clock.
#include "PlaySceneFixture.h"

#include "table_aids/BaseCelebrateAnimation.h"

#include "engine/core/Random.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"

#include <cmath>

namespace spider::test {
namespace {

using Spider::Scripts::BaseCelebrateAnimation;
using engine::Vector2;

constexpr double kDt = 0.01;

TEST(CelebrateHelpers, Bezier_3FollowsTheHandComputedCurve) {
    const Vector2 p0{0, 0}, p1{0, 3}, p2{3, 3}, p3{3, 0};
    const struct {
        float t;
        Vector2 expected;
    } cases[] = {{0, {0, 0}}, {0.25f, {0.46875f, 1.6875f}}, {0.5f, {1.5f, 2.25f}}, {0.75f, {2.53125f, 1.6875f}},
                 {1, {3, 0}}};
    for (const auto& c : cases) {
        const Vector2 p = BaseCelebrateAnimation::Bezier_3(p0, p1, p2, p3, c.t);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.t;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.t;
    }
}

TEST(CelebrateHelpers, RatiosScaleA720By1280LayoutToTheScreen) {
    engine::Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(BaseCelebrateAnimation::GetWidthByRatio(360), 540);
    EXPECT_FLOAT_EQ(BaseCelebrateAnimation::GetHeightByRatio(640), 960);
    engine::Screen::SetSize(540, 1200);
    EXPECT_FLOAT_EQ(BaseCelebrateAnimation::GetWidthByRatio(720), 540);
    EXPECT_FLOAT_EQ(BaseCelebrateAnimation::GetHeightByRatio(320), 300);
    engine::Screen::SetSize(540, 960);
}

class CelebrateFamilyTest : public PlaySceneFixture {
protected:
    Poker* CardAt(int foundation, int depth) const { return scene->table.PokerAt(foundation * 13 + depth); }
    Vector2 OnScreen(const Poker* card) const {
        const engine::Canvas* canvas = engine::Canvas::Of(card->transform());
        const engine::Vector3 p = canvas->rootCanvas()->worldCamera()->WorldToScreenPoint(card->transform()->position());
        return {p.x, p.y};
    }
    bool AtHome(const Poker* card) const {
        const engine::Vector3 d = InLayer(card) - BaseInLayer(0);
        return std::abs(d.x) < 0.5f && std::abs(d.y) < 0.5f;
    }
};

// The won table of the instant win: card i on foundation i / 13 above card
// i - 1, its links as its views, face up, the game in Celebrate.
TEST_F(CelebrateFamilyTest, TheInstantWinLaysASoundWonTableAndCelebratesHalfASecondLater) {
    OpenDealt();
    const int before = scene->move_Count;
    scene->SuccessForTest();
    EXPECT_EQ(scene->move_Count, before + 1);
    EXPECT_EQ(Record().gameState, GameState::Celebrate);
    EXPECT_TRUE(scene->table.JudgeGameWin());
    EXPECT_EQ(scene->table.CheckLinks(), "");
    for (int f = 0; f < 8; ++f) {
        const std::vector<Poker*> chain = Chain(f);
        ASSERT_EQ(chain.size(), 13u) << f;
        for (int k = 0; k < 13; ++k) {
            EXPECT_EQ(chain[k]->Index(), 13 * f + k);
            EXPECT_EQ(chain[k]->pokerNumber, k + 1);
            EXPECT_TRUE(chain[k]->is_face);
            EXPECT_EQ(chain[k]->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
        }
    }
    // A test win's celebration waits 0.5 s more before the bar goes and the clock stops.
    const double start = Since();
    RunTo(start + 0.9, kDt);
    EXPECT_TRUE(scene->timing_running);
    RunTo(start + 1.1, kDt);
    EXPECT_FALSE(scene->timing_running);
}

TEST_F(CelebrateFamilyTest, PlayDrawsABadIndexFromTheOneRandomAndTestPlayDoesNot) {
    OpenDealt();
    auto& control = scene->celebrateAniControl;
    ASSERT_EQ(control.animations.size(), 5u);
    // Not won yet: nothing plays.
    EXPECT_EQ(control.Play(0, {}), -1);
    EXPECT_FALSE(control.TestPlay(0, {}));
    // A member takes the cards off the foundations: each play needs the table won anew.
    const auto won = [this] {
        scene->SuccessForTest();
        return &scene->celebrateAniControl;
    };
    engine::Random::Global().Seed(7);
    engine::Random expected(7);
    EXPECT_EQ(won()->Play(-1, {}), expected.Range(0, 5));
    EXPECT_EQ(won()->Play(5, {}), expected.Range(0, 5));
    EXPECT_EQ(won()->Play(4, {}), 4);
    EXPECT_EQ(won()->Play(0, {}), 0);
    EXPECT_EQ(control.Play(1, {}), -1);
    EXPECT_FALSE(won()->TestPlay(5, {}));
    EXPECT_FALSE(won()->TestPlay(-1, {}));
    EXPECT_TRUE(won()->TestPlay(4, {}));
    // No draw but the two for the bad indexes.
    EXPECT_EQ(engine::Random::Global().NextU64(), expected.NextU64());
}

// What one row expects of a card (or of the member) at an instant after it starts.
enum class Kind { At, Home, RightOfCentre, LeftOfCentre, Done, NotDone };
struct Row {
    double at;
    int foundation;  // -1: every foundation
    int depth;       // -1: every card of it
    Kind kind;
    Vector2 point{};
    float tolerance = 2;
};

class CelebrateMemberTest : public CelebrateFamilyTest {
protected:
    void Play(int index, const std::vector<Row>& rows) {
        OpenDealt();
        bool done = false;
        ASSERT_TRUE(scene->PlayCelebrateForTest(index, [&done] { done = true; }));
        const double start = Since();
        for (const Row& row : rows) {
            RunTo(start + row.at, kDt);
            SCOPED_TRACE(::testing::Message() << "member " << index << " at " << row.at << " s");
            if (row.kind == Kind::Done || row.kind == Kind::NotDone) {
                EXPECT_EQ(done, row.kind == Kind::Done);
                continue;
            }
            for (int f = 0; f < 8; ++f)
                for (int k = 0; k < 13; ++k)
                    if ((row.foundation < 0 || row.foundation == f) && (row.depth < 0 || row.depth == k))
                        Expect(row, CardAt(f, k), f, k);
        }
    }
    void Expect(const Row& row, const Poker* card, int f, int k) {
        const Vector2 p = OnScreen(card);
        const float centre = float(engine::Screen::width()) / 2;
        switch (row.kind) {
            case Kind::At:
                EXPECT_NEAR(p.x, row.point.x, row.tolerance) << f << "/" << k;
                EXPECT_NEAR(p.y, row.point.y, row.tolerance) << f << "/" << k;
                break;
            case Kind::Home: EXPECT_TRUE(AtHome(card)) << f << "/" << k; break;
            case Kind::RightOfCentre: EXPECT_GT(p.x, centre + 50) << f << "/" << k; break;
            case Kind::LeftOfCentre: EXPECT_LT(p.x, centre - 50) << f << "/" << k; break;
            default: break;
        }
    }
};

// Screen 1080 x 1920: centre (540, 960); the ellipse's top, right, bottom and
// left (540, 1410), (990, 960), (540, 510), (90, 960).
const Vector2 kCentre{540, 960};
const Vector2 kTop{540, 1410}, kRight{990, 960}, kBottom{540, 510}, kLeft{90, 960};

TEST_F(CelebrateMemberTest, GatherScatterReturn) {
    Play(0, {
                {0.98, -1, -1, Kind::At, kCentre},
                {2.15, 0, -1, Kind::Home},
                {2.15, 2, -1, Kind::NotDone},
                {2.9, -1, -1, Kind::Home},
                {2.9, 0, 0, Kind::Done},
            });
}

TEST_F(CelebrateMemberTest, FivePointedStar) {
    // The pentagon (540, 1440), (945, 1080), (810, 480), (270, 480), (135, 1080);
    // groups of 20 cards, the last of 24 (foundation 6's depth 2 on).
    const Vector2 p0{540, 1440}, p1{945, 1080}, p2{810, 480}, p3{270, 480}, p4{135, 1080};
    Play(1, {
                {1.1, 0, 0, Kind::At, p0},
                {1.1, 1, 7, Kind::At, p1},   // card 20
                {1.1, 6, 2, Kind::At, p4},   // card 80
                {1.3, 1, 6, Kind::At, p0},   // card 19 waits 1.9 s in stage two
                {1.8, 0, 0, Kind::At, p2},   // each group two points on
                {1.8, 1, 7, Kind::At, p3},
                {1.8, 6, 2, Kind::At, p1},
                {3.72, 7, 12, Kind::At, p1},
                {3.72, 1, 6, Kind::At, p2},
                {3.72, 0, 0, Kind::NotDone},
                {4.35, 0, 0, Kind::Home},
                {4.9, -1, -1, Kind::Home},
                {4.9, 0, 0, Kind::Done},
            });
}

TEST_F(CelebrateMemberTest, RoundTheEllipse) {
    Play(2, {
                {1.15, 0, 12, Kind::At, kTop},
                {1.15, 3, 12, Kind::At, kRight},
                {1.15, 4, 12, Kind::At, kBottom},
                {1.15, 7, 12, Kind::At, kLeft},
                // A quarter lap on, clockwise, the first cards pass the next point.
                {1.5, 0, 0, Kind::At, kRight, 30},
                {1.5, 2, 0, Kind::At, kBottom, 30},
                {1.5, 6, 0, Kind::At, kTop, 30},
                {3.0, 0, 0, Kind::At, kTop},
                {3.0, 0, 0, Kind::NotDone},
                {4.55, -1, -1, Kind::Home},
                {4.55, 0, 0, Kind::Done},
            });
}

TEST_F(CelebrateMemberTest, Diamond) {
    // Corner i mod 4 for foundation i; then one card after another, from
    // foundation 7's King on, runs three edges: 0.5 s each.
    Play(3, {
                {0.76, 0, -1, Kind::At, kTop},
                {0.76, 1, -1, Kind::At, kRight},
                {0.76, 2, -1, Kind::At, kBottom},
                {0.76, 3, -1, Kind::At, kLeft},
                {0.76, 7, 0, Kind::At, kLeft},
                {1.25, 7, 12, Kind::At, kTop, 20},
                {2.4, 7, 12, Kind::At, kBottom},
                {2.4, 7, 11, Kind::At, kBottom, 80},
                {10.9, 0, 0, Kind::At, kTop},
                {13.2, 0, 0, Kind::NotDone},
                {13.4, -1, -1, Kind::Home},
                {13.4, 0, 0, Kind::Done},
            });
}

// The stage that runs the halves ends with foundation 0's last card (3.45 s),
// while foundation 7's would still be flying until 3.75 s: the cards are
// called home then, and the callback runs 0.5 s later.
TEST_F(CelebrateMemberTest, HeartOfTwoBezierHalves) {
    const Vector2 foot{540, 480}, dip{540, 1152};
    Play(4, {
                {1.2, 0, 0, Kind::At, foot},
                {1.2, 7, 0, Kind::At, foot},
                {1.75, 0, 0, Kind::RightOfCentre},
                {1.75, 1, 0, Kind::LeftOfCentre},
                {1.75, 2, 0, Kind::RightOfCentre},
                {2.6, 7, 0, Kind::At, dip},
                {3.9, 0, 0, Kind::NotDone},
                {4.05, -1, -1, Kind::Home},
                {4.05, 0, 0, Kind::Done},
            });
}

// A stage of random places: each card within the screen less the top 300
// and the bottom 200 reference pixels, turned a whole number of degrees.
TEST_F(CelebrateMemberTest, TheScatterKeepsToTheScreen) {
    OpenDealt();
    ASSERT_TRUE(scene->PlayCelebrateForTest(0, {}));
    RunTo(Since() + 1.75, kDt);
    int turned = 0;
    for (int i = 0; i < 104; ++i) {
        const Poker* card = scene->table.PokerAt(i);
        const Vector2 p = OnScreen(card);
        EXPECT_GE(p.x, -0.5f);
        EXPECT_LT(p.x, 1080.0f);
        EXPECT_GE(p.y, 299.5f);
        EXPECT_LT(p.y, 1720.0f);
        const float z = card->transform()->eulerAngles().z;
        EXPECT_NEAR(z, std::round(z), 0.01f) << i;
        if (std::abs(z) > 0.5f) ++turned;
    }
    EXPECT_GT(turned, 90);
}

// Another window: the figures follow the screen, not the reference canvas.
class CelebrateWindowTest : public CelebrateMemberTest {
protected:
    void SetUp() override {
        CelebrateMemberTest::SetUp();
        engine::Screen::SetSize(720, 1600);
    }
};

TEST_F(CelebrateWindowTest, TheFiguresLandOnTheScreenAtAnySize) {
    // The ellipse of 720 x 1600: top (360, 1175), right (660, 800), bottom (360, 425), left (60, 800).
    Play(3, {
                {0.76, 0, 0, Kind::At, {360, 1175}},
                {0.76, 1, 0, Kind::At, {660, 800}},
                {0.76, 2, 0, Kind::At, {360, 425}},
                {0.76, 3, 0, Kind::At, {60, 800}},
            });
}

}  // namespace
}  // namespace spider::test
