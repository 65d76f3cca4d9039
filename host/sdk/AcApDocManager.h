// The open documents as the SDK shows them, and the module resource handle stack. The working
// database of the host's application services follows the current document.
#pragma once

#include "host/sdk/AcRxDictionary.h"
#include "host/sdk/AcadStatus.h"

#include <memory>
#include <unordered_map>

class AcDbDatabase;
namespace rx {
class Document;
class DocumentManager;
class ResourceLocator;
}

namespace AcAp {

// Values as the SDK numbers them.
enum DocLockMode {
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x14,
    kRead = 0x20,
    kXWrite = 0x40,
};

}

class AcApDocument {
public:
    explicit AcApDocument(rx::Document& document);
    ~AcApDocument();
    AcApDocument(AcApDocument const&) = delete;
    AcApDocument& operator=(AcApDocument const&) = delete;

    // Owned by the document; valid while it is open.
    AcDbDatabase* database() const { return m_database.get(); }
    // The drawing's file path; "" for a new drawing without a name.
    char const* fileName() const;
    AcAp::DocLockMode myLockMode() const;
    bool isLocked() const;

    rx::Document& coreDocument() const { return m_document; }

private:
    rx::Document& m_document;
    std::unique_ptr<AcDbDatabase> m_database;
};

class AcApDocManager : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcApDocManager)

    AcApDocManager(rx::DocumentManager& documents, rx::ResourceLocator& resources);
    ~AcApDocManager() override;

    // Null when no drawing is open.
    AcApDocument* curDocument() const;
    AcApDocument* mdiActiveDocument() const { return curDocument(); }
    int documentCount() const;

    // Locks nest; each lockDocument is undone by one unlockDocument. eInvalidInput for a null or
    // closed document, and for unlocking a document that is not locked.
    Acad::ErrorStatus lockDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kWrite,
        char const* globalCommandName = nullptr, char const* localCommandName = nullptr, bool prompt = true);
    Acad::ErrorStatus unlockDocument(AcApDocument* document);
    // Makes the document current, locked with the mode unless it is kNone.
    Acad::ErrorStatus setCurDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kNone, bool activate = false);

    // Queues the text as typed input for the document, which must be the current one (the host
    // has one command line): the host takes it before asking the user anything again, so text
    // sent by a handler that asks nothing more runs once the handler returns, ahead of whatever
    // the user types next. Blanks and line feeds end each piece, as Enter does. activate,
    // wrapUpInactiveDoc and echoString are the SDK's and not used. eInvalidInput for another
    // document, a null text or no host running.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* document, char const* text, bool activate = true, bool wrapUpInactiveDoc = false, bool echoString = true);

    // Resources are looked up in the module of the pushed handle first (a module's instance, as
    // its process attach received it). Each push is undone by one pop.
    void pushResourceHandle(void* instance);
    // False when nothing was pushed.
    bool popResourceHandle();

private:
    AcApDocument* wrap(rx::Document* document) const;
    void make_working(rx::Document* document);

    rx::DocumentManager& m_documents;
    rx::ResourceLocator& m_resources;
    // One facade object per open document, made when first asked for, dropped when it closes.
    mutable std::unordered_map<rx::Document const*, std::unique_ptr<AcApDocument>> m_wrappers;
    int m_listener;
};

// The document manager of the running host; null when none runs.
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()
