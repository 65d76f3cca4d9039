// Chunks reach the file whole and in order; the first failure stops the writing and is reported
// to the caller, by the next write or by finish.
#include "host/base/WriteBehind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace base;

// The caller fills one buffer while the other is written, as the DXF writer does: each buffer is
// scribbled over as soon as the contract frees it, so a chunk written late would show it.
TEST(WriteBehindTest, WritesEveryChunkInOrderWhileTheCallerFillsItsOtherBuffer)
{
    std::string written;
    WriteBehind writes([&](std::string_view bytes) -> ErrorOr<void> {
        written.append(bytes);
        return {};
    });
    std::string expected;
    std::string buffers[2];
    for (int chunk = 0; chunk < 200; ++chunk) {
        std::string& buffer = buffers[chunk % 2];
        buffer.assign(static_cast<std::size_t>(1 + chunk * 37 % 5000), static_cast<char>('a' + chunk % 26));
        expected += buffer;
        ASSERT_FALSE(writes.write(buffer).is_error());
        // Free now: handed over before the call that just returned.
        std::string& other = buffers[(chunk + 1) % 2];
        other.assign(other.size(), '#');
    }
    ASSERT_FALSE(writes.write({}).is_error());
    for (std::string& buffer : buffers)
        buffer.assign(buffer.size(), '#');
    ASSERT_FALSE(writes.finish().is_error());
    EXPECT_EQ(written, expected);
}

TEST(WriteBehindTest, TheFirstFailureStopsTheWritingAndReachesTheCaller)
{
    std::vector<std::string> written;
    WriteBehind writes([&](std::string_view bytes) -> ErrorOr<void> {
        if (bytes == "bad")
            return Error::from_string("the disk is full");
        written.emplace_back(bytes);
        return {};
    });
    EXPECT_FALSE(writes.write("one").is_error());
    EXPECT_FALSE(writes.write("bad").is_error());
    // The failure comes back at the latest by the write after the next, once the writer took "bad".
    bool refused = false;
    for (int attempt = 0; attempt < 3 && !refused; ++attempt)
        refused = writes.write("later").is_error();
    EXPECT_TRUE(refused);
    auto const finished = writes.finish();
    ASSERT_TRUE(finished.is_error());
    EXPECT_EQ(finished.error().message(), "the disk is full");
    EXPECT_EQ(written, std::vector<std::string> { "one" });
}

TEST(WriteBehindTest, ADestroyedWriterWithoutFinishDropsWhatWaitsAndReturns)
{
    int calls = 0;
    {
        WriteBehind writes([&](std::string_view) -> ErrorOr<void> {
            ++calls;
            return {};
        });
        ASSERT_FALSE(writes.write("first").is_error());
        ASSERT_FALSE(writes.write("second").is_error());
    }
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 2);
}
