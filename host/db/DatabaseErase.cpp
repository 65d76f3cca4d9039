// What may be erased, and what erasing an object takes with it.
#include "host/db/Database.h"

#include "host/base/AsciiCase.h"
#include "host/db/BlockBoundary.h"
#include "host/db/BlockReference.h"

#include <array>

namespace db {

// Decides whether an object may be erased and marks it, together with what it owns, without
// freeing anything. A request through erase passes check_erasable, then goes to mark_erased;
// erase_entities_on goes to mark_erased directly. mark_erased notes the change for undo, has
// set_erased flip the flag and mend the indexes, then calls itself for what the object owns. Each
// object reached that way gets its own undo entry, so set_erased handles a single object and works
// in both directions.
static base::Error refusal(Object const& object, std::string const& reason)
{
    std::string subject = "object " + object.handle().to_hex();
    if (auto const* record = dynamic_cast<SymbolRecord const*>(&object))
        subject = "\"" + record->name() + "\"";
    return base::Error::from_string(subject + " cannot be erased: " + reason);
}

static std::string counted(std::size_t count, char const* one, char const* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

static bool is_standard_linetype(SymbolRecord const& record)
{
    // ByBlock, ByLayer and Continuous are matched in any case, so a record named "BYLAYER" is
    // protected too.
    static constexpr std::array names { by_block_linetype_name, by_layer_linetype_name, continuous_linetype_name };
    for (std::string_view name : names)
        if (base::equals_ignoring_ascii_case(record.name(), name))
            return true;
    return false;
}

base::ErrorOr<void> Database::check_erasable(Object const& object) const
{
    // Comes first, so the tests below only deal with live objects, and mark_erased never meets an
    // object whose counts and indexes were already given up.
    if (object.is_erased())
        return refusal(object, "it was erased already");
    switch (object.type()) {
    case ObjectType::SymbolTable:
        return refusal(object, "it is a symbol table");
    case ObjectType::BlockBegin:
    case ObjectType::BlockEnd:
        return refusal(object, "it goes with its block");
    case ObjectType::Dictionary:
        // The named-object dictionary is known by pointer, ACAD_GROUP only by its entry there,
        // hence the lookup. Without a named-object dictionary the lookup is skipped.
        if (&object == m_named_objects || (m_named_objects && &object == lookup(*m_named_objects, group_dictionary_name)))
            return refusal(object, "every drawing needs it");
        return {};
    case ObjectType::TextStyleRecord:
        if (&object == m_current_text_style || base::equals_ignoring_ascii_case(static_cast<SymbolRecord const&>(object).name(), standard_text_style_name))
            return refusal(object, "it is the current or the standard text style");
        return {};
    case ObjectType::LinetypeRecord:
        if (is_standard_linetype(static_cast<SymbolRecord const&>(object)))
            return refusal(object, "it is a standard linetype");
        return {};
    case ObjectType::BlockRecord: {
        auto const& block = static_cast<BlockRecord const&>(object);
        if (block.is_layout())
            return refusal(object, "it is a layout");
        // set_erased keeps this count to live references, so a block becomes erasable once its
        // last reference is erased.
        if (block.reference_count() > 0)
            return refusal(object, "it is used by " + counted(block.reference_count(), "block reference", "block references"));
        return {};
    }
    case ObjectType::LayerRecord: {
        auto const& layer = static_cast<LayerRecord const&>(object);
        if (layer.name() == layer_zero_name || base::equals_ignoring_ascii_case(layer.name(), defpoints_layer_name))
            return refusal(object, "it is a standard layer");
        if (&layer == m_current_layer)
            return refusal(object, "it is the current layer");
        if (layer.is_xref_dependent())
            return refusal(object, "it depends on an external reference");
        // The layer's list holds live entities from every block, since erasing detaches them. Two
        // lines left on the layer give "it is used by 2 entities".
        if (layer.is_used())
            return refusal(object, "it is used by " + counted(layer.entities().size(), "entity", "entities"));
        return {};
    }
    default:
        return {};
    }
}

base::ErrorOr<void> Database::erase(Object& object)
{
    TRY(check_erasable(object));
    mark_erased(object);
    return {};
}

void Database::erase_sub_entities(Entity& owner)
{
    // Rare (attributes, old-style polyline vertices), so a walk of the one block is affordable.
    BlockRecord* const block = block_of(&owner);
    VERIFY(block);
    // Sub-entities sit in the same block as their owner and are told apart by owner handle.
    // Marking them leaves the block's own list alone, so the walk can go on.
    for (Entity* entity : block->entities())
        if (entity->owner() == owner.handle())
            mark_erased(*entity);
}

std::size_t Database::erase_entities_on(LayerRecord& layer)
{
    // Read before the loop, which empties the list.
    std::size_t const count = layer.m_entities.size();
    // Erasing takes each entity out of the list, so the back is always the next one.
    while (!layer.m_entities.empty())
        mark_erased(*layer.m_entities.back());
    return count;
}

// Called for every entity of a selection that may hold millions: the object's type says what it
// is without the cost of a dynamic_cast, which walks the class tree comparing type names.
void Database::mark_erased(Object& object)
{
    // Noted before anything the object owns, so undo, going backwards, revives the owned objects
    // first and this one last.
    note_for_undo(UndoStep::Change::Erased, object);
    set_erased(object, true);
    ObjectType const type = object.type();
    if (Entity::is_entity_type(type)) {
        if (auto& entity = static_cast<Entity&>(object); entity.m_owns_entities)
            erase_sub_entities(entity);
    }
    if (type == ObjectType::BlockRecord) {
        for (Entity* entity : static_cast<BlockRecord&>(object).entities())
            mark_erased(*entity);
    }
    if (type == ObjectType::Dictionary) {
        auto const& dictionary = static_cast<Dictionary const&>(object);
        // Entries whose object has another owner are only references, and their objects stay. The
        // dictionary is already marked erased here, so the owner step below leaves its entries
        // alone while they are being walked, and undo finds them intact.
        for (DictionaryEntry const& entry : dictionary.entries())
            if (Object* owned = find(entry.value); owned && owned->owner() == dictionary.handle())
                mark_erased(*owned);
    }
    if (Object* owner = m_objects.find(object.owner()); owner && owner->type() == ObjectType::Dictionary && !owner->is_erased()) {
        // The dictionary's state has to be copied while the entry is still in it, or undo could
        // not bring the entry back.
        keep_for_undo(*owner);
        static_cast<Dictionary&>(*owner).remove_value(object.handle());
    }
}

void Database::set_erased(Object& object, bool erased)
{
    // Setting the same value twice would detach the entity or change the reference count a second
    // time.
    VERIFY(object.m_erased != erased);
    object.m_erased = erased;
    m_modified = true;
    ObjectType const type = object.type();
    if (Entity::is_entity_type(type)) {
        auto& entity = static_cast<Entity&>(object);
        if (erased)
            entity.m_layer->detach(entity);
        else
            entity.m_layer->attach(entity);
        if (type == ObjectType::BlockReference) {
            std::size_t& references = static_cast<BlockReference&>(entity).m_block->m_reference_count;
            // With three live references to a block, erasing one leaves 2 and taking that back
            // gives 3 again. check_erasable relies on this number.
            references = erased ? references - 1 : references + 1;
        }
    }
    if (SymbolRecord::is_record_type(type)) {
        auto& record = static_cast<SymbolRecord&>(object);
        auto& table = static_cast<SymbolTable&>(*m_objects.find(record.owner()));
        // An erased record frees its name for a new one; reviving it claims the name again.
        if (erased)
            table.forget_name(record);
        else
            table.remember_name(record);
    }
    if (type == ObjectType::BlockRecord) {
        auto& block = static_cast<BlockRecord&>(object);
        // The markers follow their block both ways and have no undo entry of their own. Either may
        // be null.
        for (BlockBoundary* marker : { block.m_begin, block.m_end })
            if (marker)
                marker->m_erased = erased;
    }
}

}
