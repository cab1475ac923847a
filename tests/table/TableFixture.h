#pragma once
#include "table/PokerTable.h"

#include "framework/GameData.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace spider::test {

// One card as the saved table keeps it: identity, face, pile, parent, child.
using CardState = std::tuple<int, bool, int, int, int>;
// The cards of each pile from its base up: identity and face.
using PileCards = std::vector<std::vector<std::pair<int, bool>>>;

// A table in a World of its own: 23 pile bases laid out as the table has them
// (foundations and stock above, ten columns below), the card layer, and 104
// card views parked in the view pool under their names. The player record is
// fresh, in stored settings of a scripted platform that live for the test;
// the shipped files are the content's own ("PokerData.txt").
class TableFixture : public ::testing::Test {
protected:
    TableFixture();
    ~TableFixture() override;

    // A new table with its views in a new World, as the next run has.
    void NewTable();
    // The record written to stored settings and read again, and a new table:
    // what a restart of the program sees.
    void Restart();
    // Runs the cues of a new game's deal on the table, in time order, that
    // fall after the instant `after` up to the instant `until` (seconds
    // after NewGame); all of them by default.
    void Deal(double after = -1, double until = 1e9);
    // NewGame of the type, passed past the stored and easy orders, then dealt.
    void DealNew(NewGameType type);

    std::vector<CardState> Cards() const;
    PileCards Piles() const;
    // The pile's cards from the base up.
    std::vector<Poker*> Chain(int pile) const;

    GameData& Record() { return GameData::Get(); }

    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<PokerTable> table;

private:
    std::unique_ptr<engine::Platform> platform_;
    engine::ApplicationFacts previousFacts_;
};

}  // namespace spider::test
