// Objects read without an owner, as some writers leave every object below the named-object
// dictionary: each gets the dictionary or object that lists it, so that a save writes it in place.
#include "host/dxf/DrawingLoader.h"

#include "host/db/Xrecord.h"
#include "host/dxf/GroupCode.h"

#include <unordered_map>

namespace dxf {

void DrawingLoader::repair_owners()
{
    if (m_ownerless.empty())
        return;
    std::unordered_map<db::Handle, Tag> waiting;
    for (auto const& pending : m_ownerless)
        waiting.emplace(pending.object->handle(), pending.where);
    auto offer = [&](db::Object const& lister, db::Handle listed) {
        auto const found = waiting.find(listed);
        if (found == waiting.end() || listed == lister.handle())
            return;
        m_database->repair_owner(*m_database->find_including_erased(listed), lister.handle());
        warn(AuditCode::MissingOwner, found->second, "an object has no owner; the dictionary or object that lists it becomes its owner");
        waiting.erase(found);
    };
    auto offer_extras = [&](db::Object const& lister) {
        db::Extras const* const extras = lister.extras();
        if (!extras)
            return;
        if (extras->extension_dictionary)
            offer(lister, extras->extension_dictionary);
        for (db::Tag const& tag : extras->unmodelled)
            if (is_owner_pointer(tag.code))
                if (auto const handle = db::Handle::from_hex(tag.value))
                    offer(lister, *handle);
    };

    // Dictionary entries first: they are how most objects are owned.
    for (auto const& pending : m_dictionaries)
        for (db::DictionaryEntry const& entry : pending.dictionary->entries())
            offer(*pending.dictionary, entry.value);
    for (db::Object const* object : m_database->non_graphical_objects()) {
        if (waiting.empty())
            return;
        if (object->type() == db::ObjectType::Xrecord) {
            for (db::TypedValue const& value : static_cast<db::Xrecord const*>(object)->values)
                if (value.kind() == db::ValueKind::Handle && is_owner_pointer(value.code()))
                    offer(*object, value.as_handle());
        }
        offer_extras(*object);
    }
    // Table heads and records (VPORT owns its SUN), then entities (an IMAGE its IMAGEDEF_REACTOR).
    for (int index = 0; index < db::table_kind_count && !waiting.empty(); ++index) {
        db::SymbolTable const* const table = m_database->table(static_cast<db::TableKind>(index));
        if (!table)
            continue;
        offer_extras(*table);
        for (db::SymbolRecord const* record : table->all_records())
            offer_extras(*record);
    }
    if (db::SymbolTable const* const blocks = m_database->table(db::TableKind::BlockRecord)) {
        for (db::BlockRecord const* block : static_cast<db::BlockTable const*>(blocks)->records()) {
            for (db::Entity const* entity : block->entities()) {
                if (waiting.empty())
                    return;
                offer_extras(*entity);
            }
        }
    }
}

}
