// Documents of the facade over the runtime's document manager.
#include "host/sdk/AcApDocManager.h"

#include "host/rx/DocumentManager.h"
#include "host/rx/ResourceLocator.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbHostApplicationServices.h"



// Wraps the runtime's documents in facade objects and forwards locking, switching and resource
// handles to the runtime. A listener on the document manager drives the rest: a change of the
// current document sets the working database, and a closing document loses its wrapper. Wrappers
// are made on demand by wrap, which is the one place that creates them.
ACRX_DEFINE_MEMBERS(AcApDocManager, AcRxObject)

AcApDocument::AcApDocument(rx::Document& document)
    : m_document(document)
    , m_database(std::make_unique<AcDbDatabase>(document.database()))
{
}

AcApDocument::~AcApDocument() = default;

char const* AcApDocument::fileName() const
{
    return m_document.path().c_str();
}

// The cast keeps the number as it is, so both lock enumerations must agree value for value;
// lockDocument and setCurDocument rely on the same match in the other direction.
AcAp::DocLockMode AcApDocument::myLockMode() const
{
    return static_cast<AcAp::DocLockMode>(m_document.lock_mode());
}

bool AcApDocument::isLocked() const
{
    return m_document.is_locked();
}

// The callbacks use m_wrappers, which is declared before m_listener and therefore already exists
// when they are registered.
AcApDocManager::AcApDocManager(rx::DocumentManager& documents, rx::ResourceLocator& resources)
    : m_documents(documents)
    , m_resources(resources)
    , m_listener(documents.add_listener({
          .current_changed = [this](rx::Document* document) { make_working(document); },
          .closing = [this](rx::Document& document) { m_wrappers.erase(&document); },
      }))
{
    // The listener reports later changes, so a document that is already current is taken up here.
    make_working(documents.current());
}

AcApDocManager::~AcApDocManager()
{
    // The callbacks hold this object's address and must go first. The working database is cleared
    // while the wrappers that own the databases still exist, as the members are destroyed after
    // this body.
    m_documents.remove_listener(m_listener);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

AcApDocument* AcApDocManager::wrap(rx::Document* document) const
{
    if (!document)
        return nullptr;
    // The same document yields the same wrapper until it closes, so callers may compare the
    // pointers. The lookup inserts an empty entry for a new document, which is filled at once.
    auto& wrapper = m_wrappers[document];
    if (!wrapper)
        wrapper = std::make_unique<AcApDocument>(*document);
    return wrapper.get();
}

void AcApDocManager::make_working(rx::Document* document)
{
    AcApDocument* current = wrap(document);
    acdbHostApplicationServices()->setWorkingDatabase(current ? current->database() : nullptr);
}

AcApDocument* AcApDocManager::curDocument() const
{
    return wrap(m_documents.current());
}

int AcApDocManager::documentCount() const
{
    return static_cast<int>(m_documents.count());
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode, char const*, char const*, bool)
{
    if (!document || !m_documents.contains(document->coreDocument()))
        return Acad::eInvalidInput;
    document->coreDocument().lock(static_cast<rx::LockMode>(mode));
    return Acad::eOk;
}

// An unlock that the document refuses is reported with the same status as an invalid document.
Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document)
{
    if (!document || !m_documents.contains(document->coreDocument()))
        return Acad::eInvalidInput;
    return document->coreDocument().unlock() ? Acad::eOk : Acad::eInvalidInput;
}

// The switch comes before the lock, so a refused switch leaves no lock behind. A lock taken here
// needs its own unlockDocument, like one from lockDocument.
Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* document, AcAp::DocLockMode mode, bool)
{
    if (!document || !m_documents.set_current(document->coreDocument()))
        return Acad::eInvalidInput;
    if (mode != AcAp::kNone)
        document->coreDocument().lock(static_cast<rx::LockMode>(mode));
    return Acad::eOk;
}

void AcApDocManager::pushResourceHandle(void* instance)
{
    m_resources.push_resource_handle(instance);
}

bool AcApDocManager::popResourceHandle()
{
    return m_resources.pop_resource_handle();
}

// Looks the manager up by name on each call and keeps no pointer of its own, so the registry entry
// must use exactly this name.
AcApDocManager* acDocManagerPtr()
{
    return AcApDocManager::cast(acrxSysRegistry()->at("AcApDocManager"));
}
