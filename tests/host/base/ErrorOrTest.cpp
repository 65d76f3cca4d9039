// ErrorOr carries a value or an error, and TRY hands the error up unchanged.
#include "host/base/ErrorOr.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

using namespace base;

namespace {

// Passes good and bad numbers through small functions that return ErrorOr, to check that TRY
// yields the value or returns the error early with its message intact. The other tests cover
// move-only values and errno texts.
ErrorOr<int> parse_positive(int value)
{
    if (value <= 0)
        return Error::from_string("not positive");
    return value;
}

ErrorOr<int> doubled(int value)
{
    int const checked = TRY(parse_positive(value));
    return checked * 2;
}

ErrorOr<void> check(int value)
{
    // The error crosses from ErrorOr<int> to ErrorOr<void>, and the value is dropped.
    TRY(parse_positive(value));
    return {};
}

}

TEST(ErrorOr, TryPropagatesErrorsAndUnwrapsValues)
{
    EXPECT_EQ(doubled(4).value(), 8);
    auto failed = doubled(-1);
    ASSERT_TRUE(failed.is_error());
    EXPECT_EQ(failed.error().message(), "not positive");
    EXPECT_FALSE(check(1).is_error());
    EXPECT_TRUE(check(0).is_error());
}

TEST(ErrorOr, HoldsMoveOnlyValues)
{
    ErrorOr<std::unique_ptr<int>> owned = std::make_unique<int>(7);
    // A unique_ptr cannot be copied, so release_value has to move it out.
    EXPECT_EQ(*owned.release_value(), 7);
}

TEST(ErrorOr, ErrnoErrorsNameWhatFailedAndWhy)
{
    EXPECT_EQ(Error::from_errno("open 'x.dxf'", ENOENT).message(), "open 'x.dxf': No such file or directory");
}
