/*
 * Checks ListHelper's walk over a growing list, its search between bounds and its random picks.
 * The random tests compare whole permutations or count thousands of outcomes. They draw from the
 * one global engine::Random, which the fixture seeds before each test, so their results repeat
 * from run to run and do not depend on which tests ran earlier.
 */
#include "framework/ListHelper.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tarnwick::Helpers::ListHelper;

class ListHelperTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::Global().Seed(2024); }
};

TEST_F(ListHelperTest, ForEveryVisitsItemsTheActionAppends) {
    std::vector<int> list = {1, 2};
    std::vector<int> seen;
    ListHelper::ForEvery(list, [&](int item) {
        seen.push_back(item);
        // Enough appends to move the list's storage while an item is in use.
        if (item < 10)
            for (int k = 0; k < 64; ++k) list.push_back(item * 10);
    });
    // Items 1 and 2 append 64 values each, first the 10s and then the 20s. Those are not below 10,
    // so they append nothing more and the walk ends after 2 + 128 visits; seen[2] is the first
    // appended 10.
    EXPECT_EQ(seen.size(), 2u + 128u);
    EXPECT_EQ(seen[2], 10);

    std::vector<std::pair<int, std::string>> indexed;
    std::vector<std::string> words = {"a", "b"};
    ListHelper::ForEvery(words, [&](int index, const std::string& word) {
        indexed.emplace_back(index, word);
        if (word == "a") words.push_back("c");
    });
    EXPECT_EQ(indexed, (std::vector<std::pair<int, std::string>>{{0, "a"}, {1, "b"}, {2, "c"}}));
}

TEST_F(ListHelperTest, FindIndexByRangeExcludesBothBounds) {
    const std::vector<int> keys = {1, 5, 10};
    const auto self = [](int k) { return k; };
    // Between 1 and 10 only the key 5 is left, at index 1. With bounds 5 and 10 no key lies
    // strictly inside, which gives -1.
    EXPECT_EQ(ListHelper::FindIndexByRange(keys, 1, 10, self), 1);
    EXPECT_EQ(ListHelper::FindIndexByRange(keys, 0, 10, self), 0);
    EXPECT_EQ(ListHelper::FindIndexByRange(keys, 5, 10, self), -1);
    EXPECT_EQ(ListHelper::FindIndexByRange(std::vector<int>{}, 0, 10, self), -1);
}

TEST_F(ListHelperTest, RandomListIsAShuffledCopy) {
    EXPECT_TRUE(ListHelper::RandomList(std::vector<int>{}).empty());
    EXPECT_EQ(ListHelper::RandomList(std::vector<int>{7}), std::vector<int>{7});

    std::vector<int> deck(104);
    for (int i = 0; i < 104; ++i) deck[static_cast<std::size_t>(i)] = i;
    const std::vector<int> before = deck;
    const std::vector<int> shuffled = ListHelper::RandomList(deck);
    EXPECT_EQ(deck, before);
    // A fair shuffle could return the starting order, but for 104 items that is one chance in 104
    // factorial, and the fixed seed settles the outcome.
    EXPECT_NE(shuffled, before);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), before.begin()));

    // The same seed deals the same order.
    engine::Random::Global().Seed(77);
    const auto first = ListHelper::RandomList(deck);
    engine::Random::Global().Seed(77);
    EXPECT_EQ(ListHelper::RandomList(deck), first);
}

TEST_F(ListHelperTest, RandomListGivesEveryOrderAlike) {
    // 6000 shuffles of three items: each of the six orders about 1000 times
    // (the seed is fixed, so the counts are too; the bounds are five standard deviations).
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) ++counts[ListHelper::RandomList(std::vector<int>{0, 1, 2})];
    // An order that never came up has no entry in the map, so the loop below would miss it; the
    // size check has to come first.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST_F(ListHelperTest, RandomGetElementsDrawsDistinctItems) {
    const std::vector<std::string> list = {"a", "b", "c", "d", "e"};
    EXPECT_TRUE(ListHelper::RandomGetElements(list, 0).empty());

    std::map<std::string, int> firsts;
    // Each of the five items should come first in about 1000 of 5000 draws. Counting two[0] alone
    // would expose a draw that favours the front of the list.
    for (int i = 0; i < 5000; ++i) {
        const auto two = ListHelper::RandomGetElements(list, 2);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0], two[1]);
        ++firsts[two[0]];
    }
    ASSERT_EQ(firsts.size(), 5u);
    for (const auto& [item, count] : firsts) {
        EXPECT_GT(count, 850) << item;
        EXPECT_LT(count, 1150) << item;
    }

    // More than there are: each item once.
    const auto all = ListHelper::RandomGetElements(list, 9);
    EXPECT_TRUE(std::is_permutation(all.begin(), all.end(), list.begin(), list.end()));
}

}  // namespace
