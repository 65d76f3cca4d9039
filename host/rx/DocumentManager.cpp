// Opening, closing and switching documents.
#include "host/rx/DocumentManager.h"

#include "host/base/Verify.h"
#include "host/db/Database.h"

#include <algorithm>

namespace rx {

// Owns the open documents in opening order and tells listeners when one is closing or the current
// one changes. Opening, switching and closing the current document all go through make_current,
// which stores the pointer before notifying, so a listener that asks for current() gets the new
// answer.
Document& DocumentManager::open(std::unique_ptr<db::Database> database, std::string path)
{
    m_documents.push_back(std::make_unique<Document>(std::move(database), std::move(path)));
    Document& document = *m_documents.back();
    make_current(&document);
    return document;
}

void DocumentManager::close(Document& document)
{
    auto const found = std::find_if(m_documents.begin(), m_documents.end(), [&](auto const& open) { return open.get() == &document; });
    // Closing a document this manager does not hold is a caller's error, not a case to report.
    VERIFY(found != m_documents.end());
    // Listeners hear of the closing while the document is still in the list and, if it was
    // current, still current.
    for (auto const& [id, listener] : m_listeners) {
        if (listener.closing)
            listener.closing(document);
    }
    // The document stays alive until whoever follows the current document has moved on.
    std::unique_ptr<Document> closing = std::move(*found);
    m_documents.erase(found);
    // Closing a document in the background changes nothing here, so no current_changed is sent.
    if (m_current == &document)
        make_current(m_documents.empty() ? nullptr : m_documents.back().get());
}

bool DocumentManager::set_current(Document& document)
{
    if (!contains(document))
        return false;
    // Choosing the document that is already current succeeds without notifying anyone.
    if (m_current != &document)
        make_current(&document);
    return true;
}

bool DocumentManager::contains(Document const& document) const
{
    return std::any_of(m_documents.begin(), m_documents.end(), [&](auto const& open) { return open.get() == &document; });
}

std::vector<Document*> DocumentManager::documents() const
{
    std::vector<Document*> list;
    for (auto const& document : m_documents)
        list.push_back(document.get());
    return list;
}

int DocumentManager::add_listener(Listener listener)
{
    m_listeners.emplace_back(m_next_listener_id, std::move(listener));
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    return m_next_listener_id++;
}

void DocumentManager::remove_listener(int id)
{
    std::erase_if(m_listeners, [&](auto const& entry) { return entry.first == id; });
}

void DocumentManager::make_current(Document* document)
{
    m_current = document;
    for (auto const& [id, listener] : m_listeners) {
        if (listener.current_changed)
            listener.current_changed(document);
    }
}

}
