#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PokerTable;

namespace engine {
class Platform;
class World;
}  // namespace engine

namespace spider::app {

// Whole games played without a person on the table's model, with the rules
// the table scene applies (moves by drop, stock deals, run collection): each
// move is the hint's first not tried yet from the same position, the stock
// when no hint is left, and the game is stuck when neither is.
class Autoplay {
public:
    struct Game {
        int suits = 0;
        std::uint64_t seed = 0;
        bool won = false;
        int moves = 0;  // the table's move counter
        int score = 0;
        std::string fault;  // a hint the rules refused; empty when none
    };
    // A World of its own with the 23 piles and 104 card views, on scripted
    // platform services (nothing is stored).
    Autoplay();
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Deals the game of the seed (one, two or four suits by seed mod 3) and
    // plays it out; afterEach sees the table at rest after every move or deal.
    Game Play(std::uint64_t seed, const std::function<void(const PokerTable&)>& afterEach = {});
    // "suits 2 seed 7 won moves 312 score 1188"
    static std::string Line(const Game& game);

private:
    struct Table;
    std::unique_ptr<engine::Platform> platform_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<Table> table_;
};

// `spider --autoplay N`: N games from the seed (or a random one), game k
// with seed + k, one line each on standard output. The exit code.
int RunAutoplay(int games, std::uint64_t seed);

}  // namespace spider::app
