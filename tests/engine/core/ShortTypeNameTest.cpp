/*
 * Checks that ShortTypeName reduces a type to its bare name, whatever encloses it or fills its
 * template arguments.
 */
#include "engine/core/ShortTypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace outer::inner {
struct Plain {};
template <typename T>
struct Pool {};
struct Holder {
    struct Nested {};
};
}  // namespace outer::inner

namespace {
struct Local {};
}  // namespace

// The Pool case has "::" inside its arguments, so cutting at the last "::" without first dropping
// them would leave a piece of Plain.
TEST(ShortTypeName, DropsNamespacesEnclosingClassesAndTemplateArguments) {
    EXPECT_EQ(engine::ShortTypeName<outer::inner::Plain>(), "Plain");
    using PoolOfMap = outer::inner::Pool<std::map<int, outer::inner::Plain>>;
    EXPECT_EQ(engine::ShortTypeName<PoolOfMap>(), "Pool");
    EXPECT_EQ(engine::ShortTypeName<outer::inner::Holder::Nested>(), "Nested");
    EXPECT_EQ(engine::ShortTypeName<Local>(), "Local");
    EXPECT_EQ(engine::ShortTypeName<int>(), "int");
}
