// Whole games played by the hint on the table's model: the links stay sound
// after every move and deal, every game ends (won or stuck), and a seed
// plays the same game every time.
#include "app/Autoplay.h"

#include "table/PokerTable.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace spider::test {
namespace {

using spider::app::Autoplay;

TEST(HintAutoplayTest, GamesOfEverySuitCountEndWithSoundLinks) {
    engine::LogCapture log;
    Autoplay autoplay;
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        int actions = 0;
        std::string firstProblem;
        const Autoplay::Game game = autoplay.Play(seed, [&](const PokerTable& table) {
            ++actions;
            if (std::string problem = table.CheckLinks(); firstProblem.empty() && !problem.empty())
                firstProblem = "after action " + std::to_string(actions) + ": " + problem;
        });
        EXPECT_EQ(firstProblem, "");
        EXPECT_EQ(game.fault, "");
        EXPECT_GT(game.moves, 0);
        // Far below the cap: the game ended by itself.
        EXPECT_LT(actions, 2000);
        won += game.won;
    }
    // One-suit games are easy enough for the hint alone.
    EXPECT_GT(won, 0);
}

TEST(HintAutoplayTest, ASeedPlaysTheSameGameEveryTime) {
    engine::LogCapture log;
    Autoplay autoplay;
    const std::string first = Autoplay::Line(autoplay.Play(7));
    autoplay.Play(8);
    EXPECT_EQ(Autoplay::Line(autoplay.Play(7)), first);
    EXPECT_EQ(first.rfind("suits 2 seed 7 ", 0), 0u) << first;
}

}  // namespace
}  // namespace spider::test
