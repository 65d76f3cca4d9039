// Keeping each step's changes, and taking steps back and bringing them back.
#include "host/db/Database.h"

#include "host/db/BlockReference.h"
#include "host/db/ObjectState.h"

#include <limits>

namespace db {

// Records the changes made during a step as journal entries and replays them, last first for undo
// and first to last for redo. Modified states, layer moves and the globals are swapped with what
// the step holds, so the same entry serves both directions. Added objects leave the handle index
// on undo and wait in the step's taken_out until redo. The replay counts on the database being
// just as the step left it, so a change outside any step forgets the history.
void Database::begin_undo_step(std::string name)
{
    m_journal.begin(std::move(name), globals());
}

void Database::end_undo_step(std::size_t limit)
{
    // The marks are cleared while the step is still open, because clear_kept_marks reads its
    // entries. The end of a nested step leaves them, since the outer step already holds those
    // states.
    if (m_journal.is_recording() && m_journal.ends_outermost())
        clear_kept_marks();
    m_journal.end(globals(), limit);
}

void Database::end_all_undo_steps()
{
    if (m_journal.is_recording())
        clear_kept_marks();
    // With the largest possible limit, ending the steps here drops no older step for being over
    // the limit.
    m_journal.end_all(globals(), std::numeric_limits<std::size_t>::max());
}

// The next step keeps each object's state anew.
void Database::clear_kept_marks()
{
    // Only keep_for_undo sets the mark, and it adds a Modified entry each time, so these entries
    // lead to every marked object.
    for (UndoStep::Entry const& entry : m_journal.open_step().entries)
        if (entry.change == UndoStep::Change::Modified)
            entry.object->m_kept_for_undo = false;
}

void Database::note_for_undo(UndoStep::Change change, Object& object)
{
    if (!m_journal.is_recording()) {
        m_journal.forget_history();
        return;
    }
    UndoStep& step = m_journal.open_step();
    if (change == UndoStep::Change::Added) {
        // Objects added one after another with consecutive handles share one entry: 0x50, 0x51 and
        // 0x52 become a run of count 3 starting at 0x50. A gap in the handles or another kind of
        // change in between starts a new run, as does a full 32-bit count.
        bool const extends_run = !step.entries.empty() && step.entries.back().change == UndoStep::Change::Added
            && step.entries.back().count < std::numeric_limits<std::uint32_t>::max() && object.handle() == step.next_in_run;
        step.next_in_run = Handle { object.handle().value + 1 };
        if (extends_run) {
            ++step.entries.back().count;
            return;
        }
    }
    step.entries.push_back({ change, 1, &object, nullptr });
}

bool Database::records_change_of(Object const& object)
{
    // An object without a handle is not in the database yet, so changing it leaves the history as
    // it is.
    if (!object.handle())
        return false;
    if (!m_journal.is_recording()) {
        m_journal.forget_history();
        return false;
    }
    // An object the step made needs no state before the step: taking the step back takes it out.
    return object.handle() < m_journal.first_new_handle();
}

void Database::keep_for_undo(Object& object)
{
    // records_change_of comes last because it can forget the history. Once an object is marked,
    // further changes in the step add nothing: three edits give one entry, holding the state
    // before the first.
    if (object.m_kept_for_undo || !has_own_state(object.type()) || !records_change_of(object))
        return;
    m_journal.open_step().entries.push_back({ UndoStep::Change::Modified, 1, &object, copy_state(object) });
    object.m_kept_for_undo = true;
}

// Leaves the entity unmarked: a later keep_for_undo of it still keeps its whole state, and taking
// the step back undoes the two in reverse.
void Database::note_layer_move(Entity& entity)
{
    if (!records_change_of(entity))
        return;
    UndoStep& step = m_journal.open_step();
    step.entries.push_back({ UndoStep::Change::LayerMoved, 1, &entity, nullptr });
    // Must run before the move, while m_layer is still the old layer. The list has one element per
    // LayerMoved entry, in the same order, and replay pairs them by position alone.
    step.other_layers.push_back(entity.m_layer);
}

std::optional<std::string> Database::undo()
{
    // Taking steps back is no step of its own.
    end_all_undo_steps();
    std::optional<UndoStep> step = m_journal.take_newest_done();
    if (!step)
        return std::nullopt;
    take_back(*step);
    // Copied out because the step itself is moved into the journal next.
    std::string name = step->name;
    m_journal.taken_back(std::move(*step));
    return name;
}

std::optional<std::string> Database::redo()
{
    end_all_undo_steps();
    std::optional<UndoStep> step = m_journal.take_newest_undone();
    if (!step)
        return std::nullopt;
    bring_back(*step);
    std::string name = step->name;
    m_journal.brought_back(std::move(*step));
    return name;
}

void Database::take_back(UndoStep& step)
{
    // Counts down as the entries are walked backwards: with three layer moves it reads slots 2, 1
    // and 0, while bring_back reads 0, 1 and 2.
    std::size_t other_layer = step.other_layers.size();
    for (auto entry = step.entries.rbegin(); entry != step.entries.rend(); ++entry) {
        switch (entry->change) {
        case UndoStep::Change::Added:
            take_out_run(step, *entry);
            break;
        case UndoStep::Change::Erased:
            // Only this one object is revived; whatever was erased along with it has entries of
            // its own.
            set_erased(*entry->object, false);
            break;
        case UndoStep::Change::Modified:
            swap_state(*entry);
            break;
        case UndoStep::Change::LayerMoved:
            swap_layer(static_cast<Entity&>(*entry->object), step.other_layers[--other_layer]);
            break;
        }
    }
    swap_globals(step.globals);
    m_modified = true;
}

void Database::bring_back(UndoStep& step)
{
    std::size_t other_layer = 0;
    for (UndoStep::Entry& entry : step.entries) {
        switch (entry.change) {
        case UndoStep::Change::Added:
            put_back_run(step, entry);
            break;
        case UndoStep::Change::Erased:
            set_erased(*entry.object, true);
            break;
        case UndoStep::Change::Modified:
            swap_state(entry);
            break;
        case UndoStep::Change::LayerMoved:
            swap_layer(static_cast<Entity&>(*entry.object), step.other_layers[other_layer++]);
            break;
        }
    }
    swap_globals(step.globals);
    m_modified = true;
}

// Exchanges rather than assigns, so after an undo the step holds the later values for redo. This
// is also how the handle seed can go back down.
void Database::swap_globals(DatabaseGlobals& globals)
{
    std::swap(m_header, globals.header);
    std::swap(m_seed, globals.seed);
    std::swap(m_current_layer, globals.current_layer);
    std::swap(m_current_text_style, globals.current_text_style);
}

// Steps are taken back newest first, their changes last first and a run's objects newest first,
// so what an added object joined at its end (its block's entity list, its table, the objects
// section) ends with it again.
void Database::take_out_run(UndoStep& step, UndoStep::Entry const& run)
{
    std::uint64_t const first = run.object->handle().value;
    // For a run of 3 from 0x50, value starts at 0x53 and the body sees 0x52, 0x51 and 0x50. The
    // objects stay alive in taken_out, so the entry's pointer remains good for redo.
    for (std::uint64_t value = first + run.count; value-- > first;)
        step.taken_out.push_back(take_out_added(*m_objects.find(Handle { value })));
}

void Database::put_back_run(UndoStep& step, UndoStep::Entry const& run)
{
    for (std::uint32_t taken = 0; taken < run.count; ++taken) {
        VERIFY(!step.taken_out.empty());
        // taken_out works as a stack: the newest object went in first, so the oldest comes out
        // first and owners return before what was added to them later.
        ObjectPtr<> object = std::move(step.taken_out.back());
        step.taken_out.pop_back();
        put_back_added(std::move(object));
    }
}

ObjectPtr<> Database::take_out_added(Object& object)
{
    if (auto* entity = dynamic_cast<Entity*>(&object)) {
        BlockRecord* const block = block_of(m_objects.find(entity->owner()));
        VERIFY(block && !block->m_entities.empty() && block->m_entities.back() == entity);
        block->m_entities.pop_back();
        // An erased entity has already left its layer's index and given up its block reference, so
        // doing it again would spoil both.
        if (!entity->is_erased()) {
            entity->m_layer->detach(*entity);
            if (auto* reference = dynamic_cast<BlockReference*>(entity))
                --reference->m_block->m_reference_count;
        }
    } else if (auto* record = dynamic_cast<SymbolRecord*>(&object)) {
        static_cast<SymbolTable&>(*m_objects.find(record->owner())).remove_last(*record);
    } else if (is_non_graphical_type(object.type())) {
        VERIFY(!m_non_graphical.empty() && m_non_graphical.back() == &object);
        m_non_graphical.pop_back();
    }
    // Ownership passes from the handle index to the caller. Objects of none of the kinds above are
    // only taken out of this index.
    return m_objects.take(object.handle());
}

void Database::put_back_added(ObjectPtr<> taken)
{
    Handle const handle = taken->handle();
    Object& object = m_objects.insert(m_objects.place(handle), std::move(taken));
    if (auto* entity = dynamic_cast<Entity*>(&object)) {
        BlockRecord* const block = block_of(m_objects.find(entity->owner()));
        // An object erased in the same step was revived before it was taken out, so it returns
        // live here and its later Erased entry marks it again.
        VERIFY(block && !entity->is_erased());
        place_entity(*block, *entity);
    } else if (auto* record = dynamic_cast<SymbolRecord*>(&object)) {
        auto inserted = static_cast<SymbolTable&>(*m_objects.find(record->owner())).insert(*record);
        VERIFY(!inserted.is_error());
    } else if (is_non_graphical_type(object.type())) {
        m_non_graphical.push_back(&object);
    }
}

void Database::swap_state(UndoStep::Entry& entry)
{
    Object& object = *entry.object;
    // Copied before the assignment and stored in the entry at the end, so the next replay swaps
    // the other way.
    ObjectPtr<> now = copy_state(object);
    // The indexes the object is in: assigning leaves them to be mended here.
    auto* const entity = dynamic_cast<Entity*>(&object);
    LayerRecord* const layer = entity ? entity->m_layer : nullptr;
    std::uint32_t const layer_slot = entity ? entity->m_layer_slot : 0;
    auto* const reference = dynamic_cast<BlockReference*>(&object);
    BlockRecord* const block = reference ? reference->m_block : nullptr;
    auto* const record = dynamic_cast<SymbolRecord*>(&object);
    // An erased record is not in the name index, so its table is left alone. For a live one the
    // old name must go before the assignment replaces it.
    auto* const table = record && !record->is_erased() ? static_cast<SymbolTable*>(m_objects.find(record->owner())) : nullptr;
    if (table)
        table->forget_name(*record);

    assign_state(object, *entry.held);

    if (table)
        table->remember_name(*record);
    if (entity) {
        LayerRecord* const wanted = entity->m_layer;
        // The assignment may have changed the layer pointer and slot, but the entity is still
        // listed under the old ones. They are put back first so that relayer removes it from the
        // right place.
        entity->m_layer = layer;
        entity->m_layer_slot = layer_slot;
        if (wanted != layer)
            relayer(*entity, *wanted);
    }
    // Erased references are not counted. If a live one was switched from block A to block B, undo
    // takes one from B and gives one to A.
    if (reference && block != reference->m_block && !reference->is_erased()) {
        --block->m_reference_count;
        ++reference->m_block->m_reference_count;
    }
    entry.held = std::move(now);
}

void Database::swap_layer(Entity& entity, LayerRecord*& other)
{
    LayerRecord* const now = entity.m_layer;
    relayer(entity, *other);
    // The slot now holds the layer just left, ready for the opposite replay. For a move from "0"
    // to "Walls" it held "0"; after undo it holds "Walls".
    other = now;
}

}
