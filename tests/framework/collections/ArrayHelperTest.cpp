/*
 * Exercises ArrayHelper's searches, extremes and sorts on short lists in which items share a key,
 * so the name alone tells which of two equal-keyed items was taken or came first. Where nothing
 * matches or the list is empty, the expected answer is an empty element, Item{} or a null pointer,
 * and no error.
 */
#include "framework/ArrayHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tarnwick::Helpers::ArrayHelper;

struct Item {
    int key;
    std::string name;
    bool operator==(const Item&) const = default;
};

const auto byKey = [](const Item& i) { return i.key; };

std::vector<std::string> Names(const std::vector<Item>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.name);
    return out;
}

TEST(ArrayHelperTest, FindAndFindAll) {
    const std::vector<Item> items = {{1, "a"}, {2, "b"}, {2, "c"}};
    const auto two = [](const Item& i) { return i.key == 2; };
    EXPECT_EQ(ArrayHelper::Find(items, two).name, "b");
    EXPECT_EQ(ArrayHelper::Find(items, [](const Item& i) { return i.key == 9; }), Item{});
    EXPECT_EQ(Names(ArrayHelper::FindAll(items, two)), (std::vector<std::string>{"b", "c"}));
    const std::vector<const char*> none = {};
    EXPECT_EQ(ArrayHelper::Find(none, [](const char*) { return true; }), nullptr);
}

TEST(ArrayHelperTest, MaxAndMinTakeTheFirstOfEqualKeys) {
    const std::vector<Item> items = {{3, "a"}, {7, "b"}, {7, "c"}, {1, "d"}, {1, "e"}};
    EXPECT_EQ(ArrayHelper::GetMax(items, byKey).name, "b");
    EXPECT_EQ(ArrayHelper::GetMin(items, byKey).name, "d");
    EXPECT_EQ(ArrayHelper::GetMax(std::vector<Item>{}, byKey), Item{});
}

TEST(ArrayHelperTest, SortsKeepTheOrderOfEqualKeys) {
    std::vector<Item> items = {{2, "a"}, {1, "b"}, {2, "c"}, {1, "d"}};
    ArrayHelper::OrderByAscending(items, byKey);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"b", "d", "a", "c"}));
    // The list is now b, d, a, c. Sorting descending by simply reversing it would give c, a, d, b;
    // the expected a, c, b, d shows that ties keep their order in this direction too.
    ArrayHelper::OrderByDescending(items, byKey);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"a", "c", "b", "d"}));
    std::vector<Item> empty;
    ArrayHelper::OrderByAscending(empty, byKey);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
