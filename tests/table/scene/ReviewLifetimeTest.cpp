// A table that goes away while one of its features still runs: every
// callback left behind (tween, delayed call, routine, listener) dies with
// it, and the next table opens sound. Meant for the sanitizer build, where a
// callback that outlives what it captures is a fault report.
#include "WandSceneFixture.h"

#include "table_aids/AutoSelectPokerButton.h"
#include "table_aids/BottomUI.h"
#include "table_aids/MagicStick.h"

#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"

#include <functional>

namespace spider::test {
namespace {

class ReviewLifetimeTest : public WandSceneFixture {
protected:
    void Settle() {
        for (int k = 0; k < 1200 && !(scene->CanClickPoker() && scene->curr_status == 0); ++k) Step(kFrame);
    }
};

constexpr const char* kRunBoard = "13: #3s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: As";
constexpr const char* kWandBoard =
    "13: #9h #Ks Qs 5d | 14: #Jh As 2s 3s 4s 5s | 15: 6s 7s 8s 9s 10s Js | 16: 8c | 17: 4c | 18: 2d | "
    "19: 2c | 20: 3h | 21: 3h | 22: 9d";
const std::string kAutoBoard =
    FoundationsOf("sshh") +
    "13: Ks Qs Js 10s | 14: 9s 8s 7s 6s 5s 4s 3s 2s As | 15: Kh Qh Jh 10h 9h 8h 7h | 16: 6h 5h 4h 3h 2h Ah | "
    "17: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As | 18: Kh Qh | 19: Jh 10h 9h 8h 7h 6h 5h 4h | 20: 3h 2h Ah";

TEST_F(ReviewLifetimeTest, ATableGoneMidwayLeavesNoCallbackBehind) {
    struct Case {
        const char* name;
        std::function<void()> start;
        // Seconds the feature runs before the table goes.
        std::vector<double> cuts;
    };
    const Case cases[] = {
        {"a hint's display",
         [this] {
             Lay(GameType::Hard, "13: 9s | 22: #3h 8d");
             scene->bottomUI->InitFunc();
         },
         {0.2, 0.8, 1.6}},
        {"a collection's flight", [this] {
             Lay(GameType::Simple, kRunBoard);
             Click(Last(14));
         },
         {0.4, 0.9}},
        {"a run's undo and its chained step",
         [this] {
             Lay(GameType::Simple, kRunBoard);
             Click(Last(14));
             Settle();
             scene->Revoke(false);
         },
         {0.15, 0.45, 0.7}},
        {"the wand's swing and flight",
         [this] {
             Lay(GameType::Hard, kWandBoard);
             Record().magicCount = 1;
             scene->magicStick->MagicFunc(true);
         },
         {0.6, 1.5, 2.5}},
        {"auto-complete", [this] {
             Lay(GameType::Normal, kAutoBoard);
             scene->check_autoSelectButton();
             Press(scene->transform(), AutoSelectPokerButton::kButton);
         },
         {0.3, 1.0, 2.2}},
        {"the celebration", [this] { scene->SuccessForTest(); }, {0.3, 1.5, 4.5}},
    };
    for (const Case& c : cases)
        for (const double cut : c.cuts) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(cut));
            c.start();
            RunTo(Since() + cut);
            Restart(false);
            RunTo(Since() + 6);
            EXPECT_EQ(scene->table.CheckLinks(), "");
            EXPECT_TRUE(scene->CanClickPoker());
            EXPECT_EQ(scene->move_Count, 0);
        }
}

}  // namespace
}  // namespace spider::test
