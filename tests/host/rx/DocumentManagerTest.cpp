// Documents: the current one follows opening, switching and closing; locks nest.
#include "host/db/Database.h"
#include "host/rx/DocumentManager.h"

#include <gtest/gtest.h>

using namespace rx;

// Checks which document a DocumentManager treats as current, what it tells its listeners, and how
// locks stack on a single Document. Opening makes a document current, and closing the current one
// passes the role to another or to none. Listeners hear of a change only when the current document
// really changes.
TEST(DocumentManager, CurrentDocumentFollowsOpenSwitchAndClose)
{
    DocumentManager documents;
    std::vector<Document*> announced;
    std::vector<std::string> closed;
    int const listener = documents.add_listener({
        .current_changed = [&](Document* document) { announced.push_back(document); },
        .closing = [&](Document& document) { closed.push_back(document.path()); },
    });
    EXPECT_EQ(documents.current(), nullptr);

    Document& first = documents.open(db::Database::create_new(), "first.dxf");
    Document& second = documents.open(db::Database::create_new(), "second.dxf");
    EXPECT_EQ(documents.current(), &second);
    EXPECT_NE(&first.database(), &second.database());

    EXPECT_TRUE(documents.set_current(first));
    // Choosing the document that is already current succeeds but announces nothing, so the list
    // below has only one entry for this pair of calls.
    EXPECT_TRUE(documents.set_current(first));
    documents.close(second);
    EXPECT_EQ(documents.current(), &first) << "closing another document keeps the current one";
    documents.close(first);
    EXPECT_EQ(documents.current(), nullptr);
    // The entries come from opening first, opening second, switching back to first and closing
    // first. Closing second adds none, as it was not current.
    EXPECT_EQ(announced, (std::vector<Document*> { &first, &second, &first, nullptr }));
    EXPECT_EQ(closed, (std::vector<std::string> { "second.dxf", "first.dxf" }));

    documents.remove_listener(listener);
    documents.open(db::Database::create_new(), "unheard.dxf");
    EXPECT_EQ(announced.size(), 4u);

    DocumentManager other;
    Document& foreign = other.open(db::Database::create_new(), "");
    // A document of another manager is refused.
    EXPECT_FALSE(documents.set_current(foreign));
}

// The choice goes by the order of opening, not by what was current before: with b closed, c is
// newer than a.
TEST(DocumentManager, ClosingTheCurrentDocumentMakesTheNewestRemainingOneCurrent)
{
    DocumentManager documents;
    Document& first = documents.open(db::Database::create_new(), "a.dxf");
    Document& second = documents.open(db::Database::create_new(), "b.dxf");
    Document& third = documents.open(db::Database::create_new(), "c.dxf");
    documents.set_current(second);
    documents.close(second);
    EXPECT_EQ(documents.current(), &third);
    EXPECT_EQ(documents.documents(), (std::vector<Document*> { &first, &third }));
}

// Locks form a stack and the mode is that of the innermost one. A Read inside a Write therefore
// reports Read until it is unlocked, and then Write shows again.
TEST(Document, LocksNestAndUnlockingAnUnlockedDocumentFails)
{
    Document document(db::Database::create_new(), "");
    EXPECT_EQ(document.lock_mode(), LockMode::None);
    document.lock(LockMode::Write);
    document.lock(LockMode::Read);
    EXPECT_EQ(document.lock_mode(), LockMode::Read);
    EXPECT_TRUE(document.unlock());
    EXPECT_EQ(document.lock_mode(), LockMode::Write);
    EXPECT_TRUE(document.unlock());
    EXPECT_FALSE(document.is_locked());
    EXPECT_FALSE(document.unlock());
}
