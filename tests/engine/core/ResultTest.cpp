#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual int corners() const = 0;
};
struct Square final : Shape {
    int corners() const override { return 4; }
};

// The shapes the converted operations have: an owned object or a failure.
Result<std::unique_ptr<Shape>> Make(bool ok) {
    if (!ok) return Error{ErrorCode::InUse, "taken by another"};
    auto square = std::make_unique<Square>();
    return square;  // moved, and converted to the base
}

// A failure passed up through a caller of another value type.
Result<int> CornersOf(bool ok) {
    auto made = Make(ok);
    if (!made) return made.error();
    return (*made)->corners();
}

Result<> Check(bool ok) {
    if (!ok) return Error{ErrorCode::Io, "cannot replace f: Is a directory"};
    return {};
}

// An old failure form must not turn into a success holding null.
static_assert(!std::is_convertible_v<std::nullptr_t, Result<std::unique_ptr<Shape>>>);
static_assert(!std::is_convertible_v<std::nullptr_t, Result<Shape*>>);
static_assert(!std::is_convertible_v<Result<int>, bool>, "no silent use as a number");

TEST(Result, CarriesAMoveOnlyValueOrTheFailureWithItsKind) {
    auto made = Make(true);
    ASSERT_TRUE(made.ok());
    std::unique_ptr<Shape> owned = std::move(made).value();
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->corners(), 4);

    auto failed = Make(false);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error().code, ErrorCode::InUse);
    EXPECT_EQ(failed.error().message, "taken by another");

    EXPECT_EQ(CornersOf(true).value(), 4);
    auto passed = CornersOf(false);
    ASSERT_FALSE(passed);
    EXPECT_EQ(passed.error().code, ErrorCode::InUse) << "the kind survives being passed up";

    EXPECT_TRUE(Check(true));
    ASSERT_FALSE(Check(false));
    EXPECT_EQ(Check(false).error().code, ErrorCode::Io);
}

using ResultDeathTest = ::testing::Test;

TEST_F(ResultDeathTest, ReadingTheWrongSideEndsTheProgramNamingTheFailure) {
    EXPECT_DEATH((void)Make(false).value(), "value of a failure \\(taken by another\\)");
    EXPECT_DEATH((void)Make(true).error(), "error of a success");
    EXPECT_DEATH((void)Check(true).error(), "error of a success");
}

}  // namespace
