// One open drawing: its database, where it came from, and who holds it locked.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace db {
class Database;
}

namespace rx {

// The SDK's AcAp::DocLockMode values, so that the facade passes them through unchanged.
enum class LockMode : int {
    None = 0x00,
    AutoWrite = 0x01,
    NotLocked = 0x02,
    Write = 0x04,
    ProtectedAutoWrite = 0x14,
    Read = 0x20,
    ExclusiveWrite = 0x40,
};

class Document {
public:
    // path is the drawing file the document was opened from or will be saved to; empty for a
    // new drawing without a name.
    Document(std::unique_ptr<db::Database> database, std::string path);
    ~Document();
    Document(Document const&) = delete;
    Document& operator=(Document const&) = delete;

    db::Database& database() const { return *m_database; }
    std::string const& path() const { return m_path; }
    void set_path(std::string path) { m_path = std::move(path); }

    // Locks nest: each lock is undone by one unlock, innermost first.
    void lock(LockMode mode) { m_locks.push_back(mode); }
    // False when the document is not locked.
    bool unlock();
    // The innermost lock; None when unlocked.
    LockMode lock_mode() const { return m_locks.empty() ? LockMode::None : m_locks.back(); }
    bool is_locked() const { return !m_locks.empty(); }

private:
    std::unique_ptr<db::Database> m_database;
    std::string m_path;
    std::vector<LockMode> m_locks;
};

}
