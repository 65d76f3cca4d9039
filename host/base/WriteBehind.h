// Writes a stream of chunks on a thread of its own, so that the kernel copies one chunk into the
// file while the caller makes the next: a save of a million entities spends about as long in
// write(2) as in formatting its bytes, and the two no longer add up.
#pragma once

#include "host/base/ErrorOr.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace base {

class WriteBehind {
public:
    // Called on the writer's thread, one chunk at a time and in order; nothing more is written
    // after it fails.
    using Write = std::function<ErrorOr<void>(std::string_view bytes)>;

    explicit WriteBehind(Write write);
    WriteBehind(WriteBehind const&) = delete;
    WriteBehind& operator=(WriteBehind const&) = delete;
    // Waits for the chunk being written; one still waiting is dropped.
    ~WriteBehind();

    // Hands the bytes to the writer, once it has written the chunk before them, without copying
    // them: they must stay as they are until the next call returns. An empty call only waits.
    // Fails with the failure of an earlier chunk, after which nothing more is taken.
    ErrorOr<void> write(std::string_view bytes);
    // Waits until every chunk is written; the first failure, if any.
    ErrorOr<void> finish();

private:
    void run();

    Write m_write;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // The chunk handed over and not yet taken.
    std::string_view m_waiting;
    bool m_has_waiting { false };
    // Whether the writer is writing a chunk it took.
    bool m_writing { false };
    bool m_closing { false };
    std::optional<Error> m_error;
    // Last, so that the thread starts after, and is joined before, everything it uses.
    std::thread m_thread;
};

}
