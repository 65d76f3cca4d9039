// The open documents and which one is current; the working database follows the current one.
#pragma once

#include "host/rx/Document.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rx {

class DocumentManager {
public:
    DocumentManager() = default;
    DocumentManager(DocumentManager const&) = delete;
    DocumentManager& operator=(DocumentManager const&) = delete;

    // The new document becomes current.
    Document& open(std::unique_ptr<db::Database> database, std::string path);
    // Closes the document; when it was current, the newest remaining document becomes current,
    // or none when it was the last.
    void close(Document& document);

    // Null when no drawing is open.
    Document* current() const { return m_current; }
    // Makes the document current; false when it is not one of this manager's documents.
    bool set_current(Document& document);
    bool contains(Document const& document) const;
    size_t count() const { return m_documents.size(); }
    std::vector<Document*> documents() const;

    // Whoever keeps something per document or follows the current one: the editor, the facade.
    struct Listener {
        // After the current document changed, with the new one (null when none is left).
        std::function<void(Document*)> current_changed;
        // Before the document goes, while it is still whole.
        std::function<void(Document&)> closing;
    };
    // The id stays valid until remove_listener; listeners hear events in the order they were added.
    int add_listener(Listener listener);
    void remove_listener(int id);

private:
    void make_current(Document* document);

    std::vector<std::unique_ptr<Document>> m_documents;
    Document* m_current { nullptr };
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_next_listener_id { 1 };
};

}
