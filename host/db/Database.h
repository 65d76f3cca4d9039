// The drawing database: owns every object, gives handles, and keeps the name, layer and block indexes right.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/db/BlockRecord.h"
#include "host/db/Dictionary.h"
#include "host/db/Entity.h"
#include "host/db/Group.h"
#include "host/db/HandleMap.h"
#include "host/db/Header.h"
#include "host/db/LayerRecord.h"
#include "host/db/ObjectArena.h"
#include "host/db/SymbolTable.h"
#include "host/db/UndoJournal.h"

#include <array>
#include <concepts>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db {

class BlockReference;

constexpr std::string_view layer_zero_name = "0";
constexpr std::string_view defpoints_layer_name = "Defpoints";
constexpr std::string_view group_dictionary_name = "ACAD_GROUP";
constexpr std::string_view by_block_linetype_name = "ByBlock";
constexpr std::string_view by_layer_linetype_name = "ByLayer";
constexpr std::string_view continuous_linetype_name = "Continuous";
constexpr std::string_view standard_text_style_name = "Standard";
constexpr std::string_view standard_dimension_style_name = "Standard";
constexpr std::string_view active_viewport_name = "*Active";
constexpr std::string_view acad_application_name = "ACAD";

class Database {
public:
    // A new drawing as one started from the metric template: millimetres, LUPREC 4, DIMZIN 8,
    // layer "0" current, linetypes ByBlock/ByLayer/Continuous, text style "Standard",
    // model and paper space, and a named-object dictionary holding ACAD_GROUP.
    static std::unique_ptr<Database> create_new();
    // Nothing at all, not even tables: a loader adopts what a file holds and then calls ensure_standard_objects.
    static std::unique_ptr<Database> create_empty();

    Database(Database const&) = delete;
    Database& operator=(Database const&) = delete;
    ~Database();

    // Adds whatever of the new drawing's objects is missing, with new handles, and points the
    // current layer, text style and every layer without a linetype at the standard ones.
    void ensure_standard_objects();

    // ---- Handles
    // The live object; null when no object has the handle or it was erased.
    Object* find(Handle handle) const;
    Object* find_including_erased(Handle handle) const { return m_objects.find(handle); }
    // The live object, or an error saying why not (no such handle, erased).
    base::ErrorOr<Object*> open(Handle handle) const;
    template<typename T>
    base::ErrorOr<T*> open_as(Handle handle) const;
    // The handle the next new object gets; always above every handle in use.
    Handle handle_seed() const { return m_seed; }
    // A file's $HANDSEED; the seed never goes down.
    void raise_handle_seed(Handle seed);
    std::size_t object_count() const { return m_objects.size(); }
    // Dictionaries, xrecords, groups and the other objects of no table or block, in the order they
    // joined the database, erased ones included.
    std::span<Object* const> non_graphical_objects() const { return m_non_graphical; }

    // ---- Loading
    // Takes an object read from a file with its own handle. Refuses a null or duplicate handle.
    // Tables and records are filed under their owner; an entity joins the block that owns it
    // (or the block of the entity that owns it: attributes, vertices) and its layer's index,
    // so the owner must be adopted first and the entity must have a layer. Other objects
    // may name an owner not yet read. A duplicate handle leaves the object with the caller, who
    // may give it another; any other refusal destroys it.
    base::ErrorOr<Object*> adopt(Handle handle, Handle owner, ObjectPtr<>&& object);
    // For an object read without its owner (no 330, or 330 0) that another object lists.
    void repair_owner(Object& object, Handle owner)
    {
        VERIFY(!object.owner());
        object.m_owner = owner;
    }
    // Whether any object, erased or not, has the handle.
    bool has_handle(Handle handle) const { return m_objects.find(handle) != nullptr; }
    // Room for that many objects, so that a loader that can guess their number from a file's size
    // does not grow the handle index step by step.
    void reserve_objects(std::size_t count) { m_objects.reserve(count); }
    // An object in the database's own memory, to adopt or append here and nowhere else: a loader
    // makes the many entities of a large drawing so (see ObjectArena).
    template<std::derived_from<Object> T, typename... Args>
    ObjectPtr<T> make(Args&&... args)
    {
        static_assert(alignof(T) <= ObjectArena::alignment);
        T* const made = ::new (m_arena.allocate(sizeof(T))) T(std::forward<Args>(args)...);
        made->m_in_arena = true;
        return ObjectPtr<T>(made);
    }

    // ---- Symbol tables
    // VERIFY that the table exists (always after create_new or ensure_standard_objects).
    LayerTable& layers() const { return table_as<LayerTable>(TableKind::Layer); }
    LinetypeTable& linetypes() const { return table_as<LinetypeTable>(TableKind::Linetype); }
    TextStyleTable& text_styles() const { return table_as<TextStyleTable>(TableKind::TextStyle); }
    UcsTable& ucs_table() const { return table_as<UcsTable>(TableKind::Ucs); }
    ViewTable& views() const { return table_as<ViewTable>(TableKind::View); }
    BlockTable& blocks() const { return table_as<BlockTable>(TableKind::BlockRecord); }
    OpaqueTable& viewports() const { return table_as<OpaqueTable>(TableKind::Viewport); }
    OpaqueTable& application_ids() const { return table_as<OpaqueTable>(TableKind::Appid); }
    OpaqueTable& dimension_styles() const { return table_as<OpaqueTable>(TableKind::DimStyle); }
    // Null when a loader has not adopted it yet.
    SymbolTable* table(TableKind kind) const { return m_tables[static_cast<std::size_t>(kind)]; }

    // Adds a new record to the table; refuses a record of another kind, an empty name or a taken
    // name (any case). A block record gets its BLOCK and ENDBLK markers; a layer without a
    // linetype gets Continuous.
    template<std::derived_from<SymbolRecord> Record>
    base::ErrorOr<Record*> add_record(SymbolTable& table, std::unique_ptr<Record> record)
    {
        return static_cast<Record*>(TRY(add_symbol_record(table, std::move(record))));
    }
    // Keeps the name index right; refuses an empty name or one another record of the table has.
    base::ErrorOr<void> rename(SymbolRecord& record, std::string name);

    BlockRecord& model_space() const;
    BlockRecord& paper_space() const;

    // ---- Entities
    // Appends a new entity at the end of the block. An entity without a layer takes the current
    // layer, a text without a style the current text style.
    template<std::derived_from<Entity> T>
    T& append(BlockRecord& block, std::unique_ptr<T> entity)
    {
        return static_cast<T&>(append_entity(block, std::move(entity)));
    }
    // Moves the entity to the layer in O(1); the one way to change an entity's layer once it is in a database.
    void set_layer(Entity& entity, LayerRecord& layer);
    void set_block(BlockReference& reference, BlockRecord& block);
    // Every live entity on the layer, in any block; the number erased. O(entities on the layer).
    std::size_t erase_entities_on(LayerRecord& layer);
    // Moves every entity of one layer to another. O(entities on the layer).
    void move_entities(LayerRecord& from, LayerRecord& to);

    // ---- Layers
    LayerRecord& current_layer() const;
    // Refuses a frozen, erased or xref-dependent layer.
    base::ErrorOr<void> set_current_layer(LayerRecord& layer);
    // The current layer a file names ($CLAYER), xref-dependent or not; it must be neither frozen nor erased.
    void adopt_current_layer(LayerRecord& layer);
    // Refuses to freeze the current layer.
    base::ErrorOr<void> set_frozen(LayerRecord& layer, bool frozen);

    TextStyleRecord& current_text_style() const;
    void set_current_text_style(TextStyleRecord& style);

    // ---- Dictionaries and groups
    Dictionary& named_objects() const;
    Dictionary& group_dictionary() const;
    // A new object filed under the name; refuses a name the dictionary has.
    template<std::derived_from<Object> T>
    base::ErrorOr<T*> add_to_dictionary(Dictionary& dictionary, std::string name, std::unique_ptr<T> object, bool hard_owned = false)
    {
        return static_cast<T*>(TRY(add_dictionary_object(dictionary, std::move(name), std::move(object), hard_owned)));
    }
    // The live object of the entry; null when there is no entry or its object is missing or erased.
    Object* lookup(Dictionary const& dictionary, std::string_view name) const;
    template<typename T>
    T* lookup_as(Dictionary const& dictionary, std::string_view name) const;
    // A new group filed in ACAD_GROUP under the name.
    base::ErrorOr<Group*> add_group(std::string name, std::string description = {});
    // The group's key in ACAD_GROUP; empty when it is not filed there. O(groups).
    std::string_view group_name(Group const& group) const;

    // ---- Erasing
    // Marks the object erased: lookups and iteration skip it, writers drop it, and it stays
    // in memory so pointers to it stay valid. An entity leaves its layer's index. A record
    // frees its name. A dictionary's entry for the object goes; a dictionary takes the objects
    // it owns with it, a block its entities.
    // An entity takes the entities it owns (attributes, vertices).
    // Refused: tables, the named-object dictionary, ACAD_GROUP, model and paper space, a block
    // still referenced, layer "0", "Defpoints", the current layer, an xref-dependent layer,
    // a layer any entity uses (block definitions included), the linetypes ByBlock, ByLayer and
    // Continuous, the text style "Standard" and the current one, and an object already erased.
    base::ErrorOr<void> erase(Object& object);

    Header& header() { return m_header; }
    Header const& header() const { return m_header; }

    // ---- Changes (DBMOD)
    // Whether anything changed since the drawing was loaded, made or last saved. The database's own
    // operations say so themselves; whoever changes an object's properties or the header in place
    // calls note_change.
    bool is_modified() const { return m_modified; }
    void note_change() { m_modified = true; }
    // After a load or a save: what is in memory is what the file holds.
    void mark_unmodified() { m_modified = false; }

    // ---- Undo
    // Every change between begin_undo_step and end_undo_step is one step, which undo takes back
    // exactly (objects, handles, the handle seed, the header, the current layer and text style)
    // and redo brings back. Steps nest, and the outermost counts. A step that changed nothing is
    // not kept; the newest limit steps are. A new step drops the steps taken back.
    void begin_undo_step(std::string name);
    void end_undo_step(std::size_t limit);
    // The name of the step taken back or brought back; empty when there is none. Ends any open step first.
    std::optional<std::string> undo();
    std::optional<std::string> redo();
    // Call before changing an object's properties in place, where the database does not see it,
    // so that the step keeps what the object was.
    void keep_for_undo(Object& object);

private:
    Database();

    template<typename T>
    T& table_as(TableKind kind) const
    {
        SymbolTable* const found = table(kind);
        VERIFY(found);
        return static_cast<T&>(*found);
    }

    // What adopting one object from a file knows: its handle, its owner, and where to point an error.
    struct Adoption {
        Handle handle;
        Handle owner;
        Object* owner_object;
        HandleMap::Place place;
        std::string where() const { return "object " + handle.to_hex() + ": "; }
    };
    base::ErrorOr<Object*> adopt_table(Adoption const& adoption, ObjectPtr<> object);
    base::ErrorOr<Object*> adopt_record(Adoption const& adoption, ObjectPtr<> object);
    base::ErrorOr<Object*> adopt_entity(Adoption const& adoption, ObjectPtr<> object);
    base::ErrorOr<Object*> adopt_block_marker(Adoption const& adoption, ObjectPtr<> object);

    Handle next_handle();
    Object& own(Handle handle, Handle owner, ObjectPtr<> object);
    Object& own(HandleMap::Place place, Handle owner, ObjectPtr<> object);
    Object& own(Adoption const& adoption, ObjectPtr<> object) { return own(adoption.place, adoption.owner, std::move(object)); }
    base::ErrorOr<SymbolRecord*> add_symbol_record(SymbolTable& table, std::unique_ptr<SymbolRecord> record);
    BlockRecord* block_of(Object* owner) const;
    Entity& append_entity(BlockRecord& block, std::unique_ptr<Entity> entity);
    ObjectPtr<> into_arena(ObjectPtr<> object);
    void place_entity(BlockRecord& block, Entity& entity);
    base::ErrorOr<Object*> add_dictionary_object(Dictionary& dictionary, std::string name, std::unique_ptr<Object> object, bool hard_owned);
    base::ErrorOr<void> check_erasable(Object const& object) const;
    void mark_erased(Object& object);
    void erase_sub_entities(Entity& owner);
    // The object's own erased mark and the indexes it is in, without what erasing takes along.
    void set_erased(Object& object, bool erased);

    DatabaseGlobals globals() const { return { m_header, m_seed, m_current_layer, m_current_text_style }; }
    void swap_globals(DatabaseGlobals& globals);
    void note_for_undo(UndoStep::Change change, Object& object);
    void end_all_undo_steps();
    void clear_kept_marks();
    // Whether a change to the object needs recording: it is in the database and older than the step.
    // Outside any step the history is forgotten instead.
    bool records_change_of(Object const& object);
    void note_layer_move(Entity& entity);
    void take_back(UndoStep& step);
    void bring_back(UndoStep& step);
    void take_out_run(UndoStep& step, UndoStep::Entry const& run);
    void put_back_run(UndoStep& step, UndoStep::Entry const& run);
    ObjectPtr<> take_out_added(Object& object);
    void put_back_added(ObjectPtr<> taken);
    void swap_state(UndoStep::Entry& entry);
    void swap_layer(Entity& entity, LayerRecord*& other);
    // Moves the entity to the layer, mending the layers' indexes where the entity is in them.
    void relayer(Entity& entity, LayerRecord& layer);

    // Before the handle index, which destroys the objects in it.
    ObjectArena m_arena;
    HandleMap m_objects;
    // After the arena, since steps taken back own objects made in it.
    UndoJournal m_journal;
    std::vector<Object*> m_non_graphical;
    std::array<SymbolTable*, table_kind_count> m_tables {};
    Dictionary* m_named_objects { nullptr };
    LayerRecord* m_current_layer { nullptr };
    mutable BlockRecord* m_model_space { nullptr };
    TextStyleRecord* m_current_text_style { nullptr };
    Header m_header;
    Handle m_seed { 1 };
    bool m_modified { false };
};

template<typename T>
base::ErrorOr<T*> Database::open_as(Handle handle) const
{
    Object* const object = TRY(open(handle));
    if (auto* typed = dynamic_cast<T*>(object))
        return typed;
    return base::Error::from_string("object " + handle.to_hex() + " is not of the expected type");
}

template<typename T>
T* Database::lookup_as(Dictionary const& dictionary, std::string_view name) const
{
    return dynamic_cast<T*>(lookup(dictionary, name));
}

}
