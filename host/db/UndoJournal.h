// The undo history of a drawing: what each step (one command) changed, newest last.
#pragma once

#include "host/db/Handle.h"
#include "host/db/Header.h"
#include "host/db/Object.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace db {

class LayerRecord;
class TextStyleRecord;

// What the database holds besides its objects, swapped in and out whole by undo and redo.
struct DatabaseGlobals {
    Header header;
    Handle seed;
    LayerRecord* current_layer { nullptr };
    TextStyleRecord* current_text_style { nullptr };
    bool operator==(DatabaseGlobals const&) const = default;
};

// One step's changes in the order they happened. Taking a step back walks them backwards and
// bringing it back walks them forwards; each swaps what it holds with what the database has.
struct UndoStep {
    enum class Change : std::uint8_t {
        // Objects the step made one after another, count of them with consecutive handles from
        // object's: a command adding a million entities needs one entry. While the step is taken
        // back, taken_out owns them, out of the database.
        Added,
        // An object the step erased (each object an erase took along has its own change).
        Erased,
        // An object whose properties changed in place: held is its state before (or, while the
        // step is taken back, after) the step.
        Modified,
        // An entity moved to another layer and changed nothing else that way: other_layers holds
        // its layer before (or, while the step is taken back, after) the move. Cheaper than
        // Modified for the commands that move a million entities at once.
        LayerMoved,
    };
    struct Entry {
        Change change;
        // Of an Added run; 1 for the other changes.
        std::uint32_t count;
        Object* object;
        ObjectPtr<> held;
    };

    std::string name;
    std::vector<Entry> entries;
    // One layer for each LayerMoved entry, in the entries' order: kept apart so that the far more
    // common other entries stay small.
    std::vector<LayerRecord*> other_layers;
    // The handle an object added next must have to join the last entry's run.
    Handle next_in_run {};
    // The objects of the Added runs while the step is taken back, the last made first.
    std::vector<ObjectPtr<>> taken_out;
    // Before the step; after it while the step is taken back.
    DatabaseGlobals globals;
};

class UndoJournal {
public:
    // Opens a step, or joins the one open: a command that runs others is one step.
    void begin(std::string name, DatabaseGlobals globals);
    // Closes the outermost step. A step that changed nothing is dropped; any other becomes the
    // newest, drops the steps taken back, and the oldest go beyond the limit (0 keeps none).
    void end(DatabaseGlobals const& now, std::size_t limit);
    // Ends every step open (a command that takes steps back runs outside any).
    void end_all(DatabaseGlobals const& now, std::size_t limit);

    bool is_recording() const { return m_open.has_value(); }
    // The open step; is_recording must hold.
    UndoStep& open_step() { return *m_open; }
    // Handles from here on were given during the open step.
    Handle first_new_handle() const { return m_first_new_handle; }
    // Whether end closes the open step rather than a step nested in it.
    bool ends_outermost() const { return m_depth == 1; }

    // A change made outside any step: the steps recorded could no longer be taken back exactly.
    // Called for every object a loader adds, so cheap when there is no history.
    void forget_history()
    {
        if (!m_done.empty())
            m_done.clear();
        if (!m_undone.empty())
            m_undone.clear();
    }

    // The newest step done, moved out; empty when there is none. Give it back with taken_back.
    std::optional<UndoStep> take_newest_done();
    void taken_back(UndoStep step) { m_undone.push_back(std::move(step)); }
    std::optional<UndoStep> take_newest_undone();
    void brought_back(UndoStep step) { m_done.push_back(std::move(step)); }

private:
    std::deque<UndoStep> m_done;
    std::vector<UndoStep> m_undone;
    std::optional<UndoStep> m_open;
    Handle m_first_new_handle {};
    int m_depth { 0 };
};

}
