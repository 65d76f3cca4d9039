// A document owns its database.
#include "host/rx/Document.h"

#include "host/db/Database.h"

namespace rx {

// Takes ownership of the database and keeps locks as a stack that unlock pops from its newest end.
Document::Document(std::unique_ptr<db::Database> database, std::string path)
    : m_database(std::move(database))
    , m_path(std::move(path))
{
}

// Defined here because destroying the database needs its complete type, which the header only
// forward-declares.
Document::~Document() = default;

bool Document::unlock()
{
    if (m_locks.empty())
        return false;
    m_locks.pop_back();
    return true;
}

}
