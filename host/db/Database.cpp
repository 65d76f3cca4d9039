// Handles, adoption from files, records, entities and dictionaries of the drawing database.
#include "host/db/Database.h"

#include "host/db/BlockBoundary.h"
#include "host/db/BlockReference.h"
#include "host/db/ObjectState.h"
#include "host/db/Text.h"

namespace db {

// Keeps the drawing's objects in one handle map, and the indexes beside it in step: tables, block
// contents, layer contents, reference counts and the named object dictionary. Objects read from a
// file enter through adopt, which chooses a path by type and checks the owner; those made by
// commands enter through add_symbol_record, append_entity or add_dictionary_object and get a fresh
// handle. Both routes end in own, which sets handle and owner, stores the object and notes it for
// undo. Bad input comes back as an error, while a caller's broken precondition stops at VERIFY.
Database::Database() = default;
Database::~Database() = default;

std::unique_ptr<Database> Database::create_empty() { return std::unique_ptr<Database>(new Database); }

std::unique_ptr<Database> Database::create_new()
{
    auto database = create_empty();
    database->ensure_standard_objects();
    return database;
}

Object* Database::find(Handle handle) const
{
    Object* const object = m_objects.find(handle);
    // Erased objects stay in the map under their handles, so they are filtered out here; open
    // reports them apart from unknown handles.
    return object && !object->is_erased() ? object : nullptr;
}

base::ErrorOr<Object*> Database::open(Handle handle) const
{
    Object* const object = m_objects.find(handle);
    if (!object)
        return base::Error::from_string("no object has handle " + handle.to_hex());
    if (object->is_erased())
        return base::Error::from_string("object " + handle.to_hex() + " was erased");
    return object;
}

void Database::raise_handle_seed(Handle seed)
{
    // The seed is the next handle to give out; lowering it could give the same handle out twice.
    if (seed > m_seed)
        m_seed = seed;
}

Handle Database::next_handle()
{
    Handle const handle = m_seed;
    ++m_seed.value;
    return handle;
}

Object& Database::own(Handle handle, Handle owner, ObjectPtr<> object)
{
    return own(m_objects.place(handle), owner, std::move(object));
}

Object& Database::own(HandleMap::Place place, Handle owner, ObjectPtr<> object)
{
    // An object of another database's arena would lose its memory with that database.
    VERIFY(!object->m_in_arena || m_arena.holds(object.get()));
    Handle const handle = place.handle();
    object->m_handle = handle;
    object->m_owner = owner;
    // Adopting handle 2F while the seed is 10 raises the seed to 30. For a handle just taken from
    // next_handle the seed is already past it.
    raise_handle_seed(Handle { handle.value + 1 });
    Object& owned = m_objects.insert(place, std::move(object));
    m_modified = true;
    note_for_undo(UndoStep::Change::Added, owned);
    if (is_non_graphical_type(owned.type()))
        m_non_graphical.push_back(&owned);
    return owned;
}

// An object refused here for its handle stays with the caller, since it is taken by reference and
// not yet moved. The helpers take it by value, so one they refuse is destroyed.
base::ErrorOr<Object*> Database::adopt(Handle handle, Handle owner, ObjectPtr<>&& object)
{
    VERIFY(object);
    if (!handle)
        return base::Error::from_string("an object read from a file has no handle");
    HandleMap::Place const place = m_objects.place(handle);
    if (place.object())
        return base::Error::from_string("handle " + handle.to_hex() + " is used by two objects");

    // The owner is looked up once for all helpers, erased or not. It has to be in the map already:
    // tables come before their records, and blocks before their markers and entities.
    Adoption const adoption { handle, owner, m_objects.find(owner), place };
    ObjectType const type = object->type();
    if (type == ObjectType::SymbolTable)
        return adopt_table(adoption, std::move(object));
    if (SymbolRecord::is_record_type(type))
        return adopt_record(adoption, std::move(object));
    if (Entity::is_entity_type(type))
        return adopt_entity(adoption, std::move(object));
    if (type == ObjectType::BlockBegin || type == ObjectType::BlockEnd)
        return adopt_block_marker(adoption, std::move(object));
    // The first dictionary without an owner becomes the named object dictionary; a later one is
    // stored like any other object.
    bool const is_root_dictionary = type == ObjectType::Dictionary && !owner && !m_named_objects;
    Object& adopted = own(place, owner, std::move(object));
    if (is_root_dictionary)
        m_named_objects = static_cast<Dictionary*>(&adopted);
    return &adopted;
}

base::ErrorOr<Object*> Database::adopt_table(Adoption const& adoption, ObjectPtr<> object)
{
    auto const kind = static_cast<SymbolTable&>(*object).kind();
    // A reference into the array, so the assignment below fills the table's slot.
    SymbolTable*& slot = m_tables[static_cast<std::size_t>(kind)];
    if (slot)
        return base::Error::from_string(adoption.where() + "a second " + std::string(table_name(kind)) + " table");
    slot = static_cast<SymbolTable*>(&own(adoption, std::move(object)));
    return slot;
}

base::ErrorOr<Object*> Database::adopt_record(Adoption const& adoption, ObjectPtr<> object)
{
    // An owner that is missing and one of the wrong type both give null, so a single message
    // covers the two.
    auto* const owner_table = dynamic_cast<SymbolTable*>(adoption.owner_object);
    if (!owner_table)
        return base::Error::from_string(adoption.where() + "the owner " + adoption.owner.to_hex() + " of a table record is not a table");
    // The table goes first because it can refuse; the handle map then holds nothing of the record.
    TRY(owner_table->insert(static_cast<SymbolRecord&>(*object)));
    return &own(adoption, std::move(object));
}

base::ErrorOr<Object*> Database::adopt_entity(Adoption const& adoption, ObjectPtr<> object)
{
    auto& entity = static_cast<Entity&>(*object);
    // place_entity uses the layer without a check, so one must be set by now.
    if (!entity.layer())
        return base::Error::from_string(adoption.where() + "an entity without a layer");
    BlockRecord* const block = block_of(adoption.owner_object);
    if (!block)
        return base::Error::from_string(adoption.where() + "the owner " + adoption.owner.to_hex() + " of an entity is neither a block nor an entity in one");
    Object& adopted = own(adoption, std::move(object));
    // The reference taken at the top still holds: the move handed over ownership and left the
    // object where it was.
    place_entity(*block, entity);
    // An attribute below a block reference joins the list of the enclosing block, while its direct
    // owner is marked as having entities of its own.
    if (adoption.owner_object != block)
        adoption.owner_object->m_owns_entities = true;
    return &adopted;
}

base::ErrorOr<Object*> Database::adopt_block_marker(Adoption const& adoption, ObjectPtr<> object)
{
    auto* const block = dynamic_cast<BlockRecord*>(adoption.owner_object);
    if (!block)
        return base::Error::from_string(adoption.where() + "the owner " + adoption.owner.to_hex() + " of a BLOCK or ENDBLK is not a block record");
    BlockBoundary*& marker = object->type() == ObjectType::BlockBegin ? block->m_begin : block->m_end;
    if (marker)
        return base::Error::from_string(adoption.where() + "block \"" + block->name() + "\" has a second BLOCK or ENDBLK");
    marker = static_cast<BlockBoundary*>(&own(adoption, std::move(object)));
    return marker;
}

BlockRecord* Database::block_of(Object* owner) const
{
    // Sub-entities (attributes, vertices) hang below their entity; the chain ends at a block.
    while (owner && Entity::is_entity_type(owner->type()))
        owner = m_objects.find(owner->owner());
    // Null when the chain breaks at an unknown handle or ends at something other than a block;
    // adopt_entity turns that into an error.
    return owner && owner->type() == ObjectType::BlockRecord ? static_cast<BlockRecord*>(owner) : nullptr;
}

base::ErrorOr<SymbolRecord*> Database::add_symbol_record(SymbolTable& table, std::unique_ptr<SymbolRecord> record)
{
    VERIFY(record && !record->handle());
    // Comes before next_handle, so a refused name uses up no handle.
    TRY(table.insert(*record));
    auto& added = static_cast<SymbolRecord&>(own(next_handle(), table.handle(), std::move(record)));
    // Blocks from a file get their markers through adopt_block_marker, but a new one needs them at
    // once. With the seed at 50 the block gets 50, its BLOCK 51 and its ENDBLK 52.
    if (auto* block = dynamic_cast<BlockRecord*>(&added)) {
        block->m_begin = static_cast<BlockBoundary*>(&own(next_handle(), block->handle(), std::make_unique<BlockBoundary>(ObjectType::BlockBegin)));
        block->m_end = static_cast<BlockBoundary*>(&own(next_handle(), block->handle(), std::make_unique<BlockBoundary>(ObjectType::BlockEnd)));
    }
    // A layer added before there is a linetype table is left without a linetype.
    if (auto* layer = dynamic_cast<LayerRecord*>(&added); layer && !layer->linetype() && this->table(TableKind::Linetype))
        layer->set_linetype(linetypes().find(continuous_linetype_name));
    return &added;
}

base::ErrorOr<void> Database::rename(SymbolRecord& record, std::string name)
{
    if (record.is_erased())
        return base::Error::from_string("record \"" + record.name() + "\" was erased");
    auto const* layer = dynamic_cast<LayerRecord const*>(&record);
    auto const* block = dynamic_cast<BlockRecord const*>(&record);
    // model_space and paper_space find their blocks by name, so a renamed layout would be lost to
    // them.
    if ((layer && record.name() == layer_zero_name) || (block && block->is_layout()))
        return base::Error::from_string("\"" + record.name() + "\" cannot be renamed");
    auto* const table = dynamic_cast<SymbolTable*>(m_objects.find(record.owner()));
    VERIFY(table);
    // Must precede the change, while the record still has its old name.
    keep_for_undo(record);
    TRY(table->rename(record, std::move(name)));
    m_modified = true;
    return {};
}

BlockRecord& Database::model_space() const
{
    // Asked for each entity a command adds. A layout is never renamed or erased, so the record
    // found first stays model space for the database's life.
    if (!m_model_space) {
        m_model_space = blocks().find(model_space_name);
        VERIFY(m_model_space);
    }
    return *m_model_space;
}

BlockRecord& Database::paper_space() const
{
    BlockRecord* const block = blocks().find(paper_space_name);
    VERIFY(block);
    return *block;
}

Entity& Database::append_entity(BlockRecord& block, std::unique_ptr<Entity> entity)
{
    VERIFY(entity && !entity->handle() && !block.is_erased());
    // Assigned directly, without detaching: the entity has no handle yet, so no layer lists it.
    // place_entity attaches it below.
    if (!entity->layer())
        entity->m_layer = &current_layer();
    VERIFY(!entity->layer()->is_erased());
    if (entity->type() == ObjectType::Text && !static_cast<Text&>(*entity).style)
        static_cast<Text&>(*entity).style = &current_text_style();
    // The entity may move to a new address here, so pointers the caller kept to it are no longer
    // valid; the returned reference is the one to use.
    auto& appended = static_cast<Entity&>(own(next_handle(), block.handle(), into_arena(std::move(entity))));
    place_entity(block, appended);
    return appended;
}

// A command adds its entities one by one, made by new; moved into the arena as they join, a million
// of them need no heap block each, take less memory and go back at once with the database.
ObjectPtr<> Database::into_arena(ObjectPtr<> object)
{
    // An object already in an arena keeps its address; own then verifies that the arena is this
    // database's.
    if (object->m_in_arena)
        return object;
    // The memory is sized by the object's actual type, not by the base class. The original is
    // destroyed with the parameter.
    ObjectPtr<> moved(copy_state_at(m_arena.allocate(class_size(object->type())), *object));
    // Set by hand, because the state was copied from an object outside the arena.
    moved->m_in_arena = true;
    return moved;
}

// Runs once for an entity, after own has given it a handle. A second call would list it twice in
// its block and count its reference twice.
void Database::place_entity(BlockRecord& block, Entity& entity)
{
    block.m_entities.push_back(&entity);
    entity.m_layer->attach(entity);
    if (entity.type() == ObjectType::BlockReference)
        ++static_cast<BlockReference&>(entity).m_block->m_reference_count;
}

// Tells whether layer lists and reference counts include the entity. Before it joins the database,
// or while it is erased, they do not, and a change of layer or block just replaces the pointer.
static bool is_indexed(Entity const& entity) { return entity.handle() && !entity.is_erased(); }

void Database::set_layer(Entity& entity, LayerRecord& layer)
{
    VERIFY(!layer.is_erased());
    m_modified = true;
    // Noted first, while the entity still points to its old layer.
    note_layer_move(entity);
    relayer(entity, layer);
}

void Database::relayer(Entity& entity, LayerRecord& layer)
{
    if (!is_indexed(entity)) {
        entity.m_layer = &layer;
        return;
    }
    entity.m_layer->detach(entity);
    layer.attach(entity);
}

void Database::set_block(BlockReference& reference, BlockRecord& block)
{
    VERIFY(!block.is_erased());
    m_modified = true;
    keep_for_undo(reference);
    // When the old and new block are the same, the two steps cancel out and the count stays right.
    if (is_indexed(reference)) {
        --reference.m_block->m_reference_count;
        ++block.m_reference_count;
    }
    reference.m_block = &block;
}

void Database::move_entities(LayerRecord& from, LayerRecord& to)
{
    VERIFY(!to.is_erased());
    // Without this the loop would never end, since each entity would return to the list it was
    // taken from.
    if (&from == &to)
        return;
    // Each set_layer detaches the last entity, so the list shrinks until it is empty and no
    // iterator has to survive the change. This relies on the list holding only indexed entities,
    // as relayer detaches no others.
    while (!from.m_entities.empty())
        set_layer(*from.m_entities.back(), to);
}

LayerRecord& Database::current_layer() const
{
    VERIFY(m_current_layer);
    return *m_current_layer;
}

base::ErrorOr<void> Database::set_current_layer(LayerRecord& layer)
{
    if (layer.is_erased())
        return base::Error::from_string("layer \"" + layer.name() + "\" was erased");
    if (layer.is_frozen())
        return base::Error::from_string("layer \"" + layer.name() + "\" is frozen and cannot be made current");
    // A layer of an external reference ("XREF|NAME") belongs to that drawing, not to this one.
    if (layer.is_xref_dependent() || layer.name().find('|') != std::string::npos)
        return base::Error::from_string("layer \"" + layer.name() + "\" depends on an external reference and cannot be made current");
    m_current_layer = &layer;
    m_modified = true;
    return {};
}

// Unlike set_current_layer, this leaves m_modified alone, treats an erased or frozen layer as a
// caller's mistake, and accepts a layer that depends on an external reference.
void Database::adopt_current_layer(LayerRecord& layer)
{
    VERIFY(!layer.is_erased() && !layer.is_frozen());
    m_current_layer = &layer;
}

base::ErrorOr<void> Database::set_frozen(LayerRecord& layer, bool frozen)
{
    // With the check in set_current_layer, this keeps the current layer from being frozen. Thawing
    // is not restricted.
    if (frozen && &layer == m_current_layer)
        return base::Error::from_string("the current layer \"" + layer.name() + "\" cannot be frozen");
    keep_for_undo(layer);
    layer.set_frozen(frozen);
    m_modified = true;
    return {};
}

TextStyleRecord& Database::current_text_style() const
{
    VERIFY(m_current_text_style);
    return *m_current_text_style;
}

void Database::set_current_text_style(TextStyleRecord& style)
{
    VERIFY(!style.is_erased());
    m_current_text_style = &style;
    m_modified = true;
}

Dictionary& Database::named_objects() const
{
    VERIFY(m_named_objects);
    return *m_named_objects;
}

Dictionary& Database::group_dictionary() const
{
    auto* const groups = lookup_as<Dictionary>(named_objects(), group_dictionary_name);
    VERIFY(groups);
    return *groups;
}

base::ErrorOr<Object*> Database::add_dictionary_object(Dictionary& dictionary, std::string name, std::unique_ptr<Object> object, bool hard_owned)
{
    VERIFY(object && !object->handle() && !dictionary.is_erased());
    // Entities belong in blocks and records in tables, where their indexes are.
    VERIFY(!Entity::is_entity_type(object->type()) && !SymbolRecord::is_record_type(object->type()));
    // The dictionary stores handles, so one is needed before the object is owned. If the name is
    // refused, the object is destroyed and its handle stays unused, leaving a gap in the
    // numbering.
    Handle const handle = next_handle();
    keep_for_undo(dictionary);
    TRY(dictionary.add(std::move(name), handle, hard_owned));
    return &own(handle, dictionary.handle(), std::move(object));
}

Object* Database::lookup(Dictionary const& dictionary, std::string_view name) const
{
    std::optional<Handle> const value = dictionary.find(name);
    // Goes through find, so an entry whose object is erased or absent gives null, just like an
    // unknown name.
    return value ? find(*value) : nullptr;
}

base::ErrorOr<Group*> Database::add_group(std::string name, std::string description)
{
    return add_to_dictionary(group_dictionary(), std::move(name), std::make_unique<Group>(std::move(description)));
}

std::string_view Database::group_name(Group const& group) const
{
    DictionaryEntry const* entry = group_dictionary().entry_for(group.handle());
    // Empty when no entry holds the group's handle. Otherwise the view points into the
    // dictionary's entry and must not be kept beyond a change to it.
    return entry ? std::string_view(entry->name) : std::string_view();
}

}
