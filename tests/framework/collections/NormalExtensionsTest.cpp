/*
 * Checks the NormalExtensions helpers for presence tests, random picks, grouping, flattening,
 * string splitting and counting. The fixture reseeds the global engine::Random before each test,
 * so the tests that repeat a random call many times and look at the spread of results come out the
 * same in each run. Absent, empty and out-of-range input is expected to give an empty or default
 * result.
 */
#include "framework/NormalExtensions.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Tarnwick::Extensions::NormalExtensions;

class NormalExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::Global().Seed(99); }
};

TEST_F(NormalExtensionsTest, IfNoNullRunsOnlyForPresentValues) {
    int calls = 0;
    // The generic parameter lets one counter serve pointers, optionals, numbers and strings alike.
    const auto count = [&](const auto&) { ++calls; };
    int value = 5;
    int* none = nullptr;
    EXPECT_TRUE(NormalExtensions::IfNoNull(&value, count));
    EXPECT_FALSE(NormalExtensions::IfNoNull(none, count));
    EXPECT_FALSE(NormalExtensions::IfNoNull(std::shared_ptr<int>(), count));
    EXPECT_FALSE(NormalExtensions::IfNoNull(std::optional<int>(), count));
    EXPECT_TRUE(NormalExtensions::IfNoNull(std::optional<int>(0), count));
    // Numbers and texts are always there, zero and empty included.
    EXPECT_TRUE(NormalExtensions::IfNoNull(0, count));
    EXPECT_TRUE(NormalExtensions::IfNoNull(std::string(), count));
    // The four calls come from &value, the optional holding 0, the plain 0 and the empty string.
    EXPECT_EQ(calls, 4);

    // Given a second pointer in place of an action, IfNoNull copies the value into it. It starts
    // out non-null here, so the test sees that an absent value clears it and does not leave it
    // alone.
    int* copied = &value;
    EXPECT_FALSE(NormalExtensions::IfNoNull(none, copied));
    EXPECT_EQ(copied, nullptr);
    EXPECT_TRUE(NormalExtensions::IfNoNull(&value, copied));
    EXPECT_EQ(copied, &value);
}

TEST_F(NormalExtensionsTest, RandomPicksGiveNothingForEmptyLists) {
    EXPECT_EQ(NormalExtensions::RandomOne(std::vector<int>{}), 0);
    EXPECT_EQ(NormalExtensions::RandomOne(std::vector<const char*>{}), nullptr);
    std::vector<std::string> empty;
    EXPECT_EQ(NormalExtensions::RandomOneAndRemove(empty), "");

    std::map<std::string, int> counts;
    const std::vector<std::string> names = {"ann", "bo", "cy"};
    for (int i = 0; i < 3000; ++i) ++counts[NormalExtensions::RandomOne(names)];
    // A name that was never picked would have no entry and would slip past the bounds below. With
    // 3000 picks of three names, about 1000 each are expected.
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, n] : counts) {
        EXPECT_GT(n, 900) << name;
        EXPECT_LT(n, 1100) << name;
    }
}

TEST_F(NormalExtensionsTest, RandomOneAndRemoveTakesOutTheFirstEqualItem) {
    const std::vector<int> original = {1, 2, 1, 3};
    std::set<int> picked;
    for (int i = 0; i < 50; ++i) {
        std::vector<int> list = original;
        const int item = NormalExtensions::RandomOneAndRemove(list);
        picked.insert(item);
        std::vector<int> expected = original;
        // The 1 stands at both index 0 and index 2. Whichever of them was picked, the first one
        // goes, leaving {2, 1, 3} and never {1, 2, 3}.
        expected.erase(std::find(expected.begin(), expected.end(), item));
        EXPECT_EQ(list, expected) << "picked " << item;
    }
    EXPECT_EQ(picked, (std::set<int>{1, 2, 3}));
}

TEST_F(NormalExtensionsTest, RandomThinsTheListItself) {
    std::vector<int> list = {1, 2, 3, 4, 5, 6};
    // The list is changed in place and returned by reference, so the address must match; a copy
    // would pass the size checks but leave the caller's list whole.
    std::vector<int>& same = NormalExtensions::Random(list, 3);
    EXPECT_EQ(&same, &list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));  // what is left keeps its order
    // Asking for more than the list holds leaves it alone, and a negative count empties it.
    NormalExtensions::Random(list, 10);
    EXPECT_EQ(list.size(), 3u);
    NormalExtensions::Random(list, -1);
    EXPECT_TRUE(list.empty());
}

TEST_F(NormalExtensionsTest, SplitIntoGroups) {
    using Groups = std::vector<std::vector<int>>;
    EXPECT_EQ(NormalExtensions::Split(std::vector<int>{1, 2, 3, 4, 5}, 2), (Groups{{1, 2}, {3, 4}, {5}}));
    EXPECT_EQ(NormalExtensions::Split(std::vector<int>{1, 2}, 5), (Groups{{1, 2}}));
    // A group size of 0 could never use up the list, so the answer is no groups at all.
    EXPECT_TRUE(NormalExtensions::Split(std::vector<int>{1, 2}, 0).empty());
    EXPECT_TRUE(NormalExtensions::Split(std::vector<int>{}, 2).empty());
}

TEST_F(NormalExtensionsTest, GroupRandomShufflesWholeGroups) {
    const std::vector<int> list = {1, 2, 3, 4, 5};
    std::set<std::vector<int>> orders;
    // The groups are {1, 2}, {3, 4} and {5}. With six possible orders, 200 rounds are ample for
    // each to turn up.
    for (int i = 0; i < 200; ++i) {
        const auto out = NormalExtensions::GroupRandom(list, 2);
        ASSERT_EQ(out.size(), 5u);
        // Each group stays together and in its order.
        const auto at = [&](int v) { return std::find(out.begin(), out.end(), v) - out.begin(); };
        EXPECT_EQ(at(2), at(1) + 1);
        EXPECT_EQ(at(4), at(3) + 1);
        orders.insert(out);
    }
    EXPECT_EQ(orders.size(), 6u);  // the three groups in all six orders
}

TEST_F(NormalExtensionsTest, ToListSkipsAbsentElements) {
    int a = 1, b = 2, c = 3;
    const std::vector<std::vector<int*>> grid = {{&a, nullptr}, {&b, &c}};
    // The rows are joined in order and the null in the first row leaves no gap.
    EXPECT_EQ(NormalExtensions::ToList(grid), (std::vector<int*>{&a, &b, &c}));
}

TEST_F(NormalExtensionsTest, SplitTo2Length) {
    using Pair = std::array<std::string, 2>;
    // Only the first separator splits; later ones stay in the second part. Without a separator the
    // whole text is the first part.
    EXPECT_EQ(NormalExtensions::SplitTo2Length("a:b:c", ':'), (Pair{"a", "b:c"}));
    EXPECT_EQ(NormalExtensions::SplitTo2Length("abc", ':'), (Pair{"abc", ""}));
    EXPECT_EQ(NormalExtensions::SplitTo2Length(":x", ':'), (Pair{"", "x"}));
    EXPECT_EQ(NormalExtensions::SplitTo2Length("", ':'), (Pair{"", ""}));
}

TEST_F(NormalExtensionsTest, StartToEndCountsEitherWay) {
    EXPECT_EQ(NormalExtensions::StartToEnd(3, 1), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(NormalExtensions::StartToEnd(2, 2), (std::vector<int>{2}));
    EXPECT_EQ(NormalExtensions::StartToEnd(-1, 1), (std::vector<int>{-1, 0, 1}));
    // At the limits of int, a counter stepped once past the end value would overflow, so the count
    // has to stop on the end itself.
    EXPECT_EQ(NormalExtensions::StartToEnd(INT_MAX - 1, INT_MAX), (std::vector<int>{INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(NormalExtensions::StartToEnd(INT_MIN + 1, INT_MIN), (std::vector<int>{INT_MIN + 1, INT_MIN}));
}

}  // namespace
