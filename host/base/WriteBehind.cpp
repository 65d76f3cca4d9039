// A one-slot hand-over between the caller and the writer thread: one chunk is written while the
// caller makes the next in memory of its own, which bounds the memory to two chunks and copies none.
#include "host/base/WriteBehind.h"

#include <utility>

namespace base {

WriteBehind::WriteBehind(Write write)
    : m_write(std::move(write))
    , m_thread([this] { run(); })
{
}

WriteBehind::~WriteBehind()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
        m_has_waiting = false;
    }
    m_changed.notify_all();
    m_thread.join();
}

ErrorOr<void> WriteBehind::write(std::string_view bytes)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return (!m_has_waiting && !m_writing) || m_error; });
    if (m_error)
        return *m_error;
    if (bytes.empty())
        return {};
    m_waiting = bytes;
    m_has_waiting = true;
    lock.unlock();
    m_changed.notify_all();
    return {};
}

ErrorOr<void> WriteBehind::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    m_thread.join();
    if (m_error)
        return *m_error;
    return {};
}

void WriteBehind::run()
{
    while (true) {
        std::string_view writing;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_has_waiting || m_closing; });
            if (!m_has_waiting)
                return;
            writing = m_waiting;
            m_has_waiting = false;
            m_writing = true;
        }
        auto result = m_write(writing);
        bool const failed = result.is_error();
        {
            std::lock_guard lock(m_mutex);
            m_writing = false;
            if (failed)
                m_error = result.release_error();
        }
        m_changed.notify_all();
        if (failed)
            return;
    }
}

}
