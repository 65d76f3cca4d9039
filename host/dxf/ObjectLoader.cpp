// The OBJECTS section (dictionaries, xrecords, groups, the rest opaque) and the references checked
// once the whole drawing is read.
#include "host/dxf/DrawingLoader.h"

#include "host/db/BlockBoundary.h"
#include "host/db/Group.h"
#include "host/db/OpaqueObject.h"
#include "host/db/Text.h"
#include "host/db/Xrecord.h"

#include <algorithm>

namespace dxf {

// Turns each record of the OBJECTS section into a database object and, once the whole drawing is
// read, settles the links between objects. A handle may name a record that comes later, so
// read_object adopts its object at once but queues dictionaries, group members and objects without
// an owner. resolve_references works off these queues and therefore has to run after the last
// record. The functions after it complete blocks, layers and texts from similar lists. A value
// that does not parse ends the load, while a link that leads nowhere costs a warning.
base::ErrorOr<void> DrawingLoader::read_objects()
{
    return for_each_record("OBJECTS", [&](Record const& record) { return read_object(record); });
}

// Reads the tag at index as the kind its group code calls for. Only a point moves index, because
// its coordinates take several tags; otherwise it stays on the tag and the caller's loop steps on.
base::ErrorOr<db::TypedValue> DrawingLoader::typed_value(std::span<Tag const> tags, std::size_t& index)
{
    Tag const& tag = tags[index];
    // Starts out as an error, so a kind that matches no case would be refused below and not
    // returned as a value.
    base::ErrorOr<db::TypedValue> value = base::Error::from_string({});
    switch (db::value_kind(tag.code)) {
    case db::ValueKind::String:
    case db::ValueKind::Binary:
        value = db::TypedValue::text(tag.code, text(tag));
        break;
    case db::ValueKind::Real:
        value = db::TypedValue::real(tag.code, TRY(real(tag)));
        break;
    case db::ValueKind::Point:
        value = db::TypedValue::point(tag.code, TRY(point(tags, index)));
        break;
    case db::ValueKind::Int16:
    case db::ValueKind::Int32:
    case db::ValueKind::Int64:
    case db::ValueKind::Bool:
        value = db::TypedValue::integer(tag.code, TRY(m_reader.integer(tag)));
        break;
    case db::ValueKind::Handle:
        value = db::TypedValue::handle(tag.code, TRY(handle(tag)));
        break;
    }
    // The error from TypedValue knows nothing of the file, so it is raised again with the position
    // of the tag.
    if (value.is_error())
        return m_reader.error_at(tag, value.error().message());
    return value;
}

// split_common separates what every object has from the body. Each branch then takes the tags it
// models and gives the others to Leftovers, which must be stored in common before adopt is called
// with it. A type without a branch of its own becomes an OpaqueObject.
base::ErrorOr<void> DrawingLoader::read_object(Record const& record)
{
    CommonPart common = TRY(split_common(record));
    std::string_view const type = record.type();
    std::span<Tag const> const body = common.body;

    if (type == "DICTIONARY") {
        auto dictionary = std::make_unique<db::Dictionary>();
        Leftovers leftovers(*this, false);
        for (std::size_t i = 0; i < body.size(); ++i) {
            Tag const& tag = body[i];
            if (tag.code == 100) {
                leftovers.marker(tag);
            } else if (tag.code == 280) {
                dictionary->hard_owner = TRY(integer(tag)) != 0;
            } else if (tag.code == 281) {
                // An entry is a name (3) directly followed by its handle, 350 for a soft owner or
                // 360 for a hard one. A 3 without such a handle, or as the last tag, is kept as a
                // leftover.
                dictionary->cloning = TRY(integer(tag));
            } else if (tag.code == 3 && i + 1 < body.size() && (body[i + 1].code == 350 || body[i + 1].code == 360)) {
                // Moves i onto the handle, so that the loop goes on after the pair and does not
                // see the 350 or 360 as a tag of its own.
                Tag const& value = body[++i];
                std::string name = text(tag);
                db::Handle const target = TRY(handle(value));
                // A name twice (in any case): the first entry stays, as ezdxf keeps one too.
                if (dictionary->find(name))
                    warn(AuditCode::DuplicateDictionaryEntry, tag, "dictionary entry \"" + name + "\" is there twice; the second is dropped");
                else if (auto added = dictionary->add(std::move(name), target, value.code == 360); added.is_error())
                    return m_reader.error_at(tag, added.error().message());
            } else {
                leftovers.keep(tag);
            }
        }
        leftovers.store(common);
        // The first dictionary without an owner is taken as the root. Later ones are noted as
        // ownerless, as note_owner does for the other types.
        bool const is_root = !common.owner && !m_root_dictionary;
        auto* adopted = static_cast<db::Dictionary*>(TRY(adopt(record.head, common, common.owner, std::move(dictionary))));
        // Entries are checked in resolve_references, when every handle they may name is known.
        m_dictionaries.push_back({ adopted, record.head });
        if (is_root)
            m_root_dictionary = m_dictionaries.back();
        else if (!common.owner)
            m_ownerless.push_back({ adopted, record.head });
        return {};
    }

    if (type == "XRECORD") {
        auto xrecord = std::make_unique<db::Xrecord>();
        Leftovers leftovers(*this, false);
        // Shared by both loops: the first leaves it on the first data tag, the second goes on from
        // there.
        std::size_t i = 0;
        // Everything after the cloning flag (or after the subclass marker without one) is data.
        for (; i < body.size(); ++i) {
            if (body[i].code == 100) {
                leftovers.marker(body[i]);
                // Other markers do not end the search. If AcDbXrecord never comes, i reaches the
                // end, all tags are leftovers and the xrecord has no values.
                if (body[i].text != "AcDbXrecord")
                    continue;
                // Only a 280 right behind the marker is the cloning flag. In 100 AcDbXrecord, 280
                // 1, 1 abc, 280 5 the flag is 1 and the data are "abc" and the second 280.
                if (i + 1 < body.size() && body[i + 1].code == 280)
                    xrecord->cloning = TRY(integer(body[++i]));
                // Steps past the marker, or past the flag if there was one.
                ++i;
                break;
            }
            leftovers.keep(body[i]);
        }
        // typed_value may move i itself when the value is a point.
        for (; i < body.size(); ++i)
            xrecord->values.push_back(TRY(typed_value(body, i)));
        leftovers.store(common);
        note_owner(common, TRY(adopt(record.head, common, common.owner, std::move(xrecord))), record.head);
        return {};
    }

    if (type == "GROUP") {
        auto group = std::make_unique<db::Group>();
        Leftovers leftovers(*this, false);
        // Members stay plain handles until resolve_references can look them up and check that they
        // are entities.
        std::vector<db::Handle> members;
        for (Tag const& tag : body) {
            if (tag.code == 100)
                leftovers.marker(tag);
            else if (tag.code == 300)
                group->description = text(tag);
            else if (tag.code == 70)
                group->unnamed = TRY(integer(tag)) != 0;
            else if (tag.code == 71)
                group->selectable = TRY(integer(tag)) != 0;
            else if (tag.code == 340)
                members.push_back(TRY(handle(tag)));
            else
                leftovers.keep(tag);
        }
        leftovers.store(common);
        auto* adopted = static_cast<db::Group*>(TRY(adopt(record.head, common, common.owner, std::move(group))));
        note_owner(common, adopted, record.head);
        // The group is adopted empty; its members follow later through this entry.
        m_groups.push_back({ adopted, record.head, std::move(members) });
        return {};
    }

    // Nothing is interpreted here; the markers are told apart from the other tags so that
    // ObjectWriter can put each tag back under its subclass.
    Leftovers leftovers(*this, true);
    for (Tag const& tag : body) {
        if (tag.code == 100)
            leftovers.marker(tag);
        else
            leftovers.keep(tag);
    }
    leftovers.store(common);
    note_owner(common, TRY(adopt(record.head, common, common.owner, std::make_unique<db::OpaqueObject>(std::string(type)))), record.head);
    return {};
}

void DrawingLoader::note_owner(CommonPart const& common, db::Object* adopted, Tag const& where)
{
    if (!common.owner)
        m_ownerless.push_back({ adopted, where });
}

// As ezdxf's auditor does: a reference to nothing is removed with a warning, since keeping it
// would write a file that points nowhere; nothing the reference names is invented.
// Types told by the object's type rather than a dynamic_cast: this runs for each group member
// and each reactor of a drawing, a million of each for a large grid.
static bool is_a(db::Object const* object, db::ObjectType type) { return object && object->type() == type; }

// Owners are repaired first. Dictionary entries come before the check of the group dictionary, and
// that before the groups are filled, because each step relies on what the one before has removed
// or replaced.
base::ErrorOr<void> DrawingLoader::resolve_references()
{
    repair_owners();
    for (auto const& pending : m_dictionaries) {
        // The names are collected first, since removing an entry would change the list being
        // walked.
        std::vector<std::string> dangling;
        for (db::DictionaryEntry const& entry : pending.dictionary->entries()) {
            if (!m_database->find(entry.value))
                dangling.push_back(entry.name);
        }
        for (std::string const& name : dangling) {
            warn(AuditCode::DanglingDictionaryEntry, pending.where, "a dictionary entry points at no object; it is removed",
                "dictionary entry \"" + name + "\" points at no object; it is removed");
            pending.dictionary->remove(name);
        }
    }
    // The database files its groups in ACAD_GROUP: an entry of that name that is no dictionary
    // goes, and a new ACAD_GROUP takes its place.
    if (m_root_dictionary) {
        db::Dictionary& root = *m_root_dictionary->dictionary;
        // Entries that point at no object are gone by now, so what is caught here is an existing
        // object of another type.
        if (auto groups = root.find(db::group_dictionary_name); groups && !is_a(m_database->find(*groups), db::ObjectType::Dictionary)) {
            warn(AuditCode::DanglingDictionaryEntry, m_root_dictionary->where, std::string(db::group_dictionary_name) + " is no dictionary; a new one replaces it");
            root.remove(db::group_dictionary_name);
        }
    }
    for (auto& pending : m_groups) {
        pending.group->reserve(pending.members.size());
        for (db::Handle member : pending.members) {
            db::Object* const found = m_database->find(member);
            // The type check is what permits the static_cast; a missing object and one that is no
            // entity are treated alike.
            if (found && db::Entity::is_entity_type(found->type()))
                pending.group->append(static_cast<db::Entity&>(*found));
            else
                warn(AuditCode::DanglingGroupMember, pending.where, "a group member is no entity; it is left out",
                    "group member " + member.to_hex() + " is no entity; it is left out");
        }
    }
    // The reactors of all objects lie in one flat list, in the order of m_with_references, and
    // each object owns the next reactor_count of them. With counts 2, 0 and 3 the ranges start at
    // 0, 2 and 2, so first_reactor must advance for every object, even one without reactors.
    std::size_t first_reactor = 0;
    for (auto const& pending : m_with_references) {
        // Only the position was stored for these objects; a tag carrying nothing else is enough to
        // place the warnings.
        Tag where;
        where.position = pending.position;
        db::Extras const* const extras = pending.object->extras();
        if (extras && extras->extension_dictionary && !is_a(m_database->find(extras->extension_dictionary), db::ObjectType::Dictionary)) {
            warn(AuditCode::DanglingExtensionDictionary, where, "extension dictionary " + extras->extension_dictionary.to_hex() + " does not exist; the link is removed");
            pending.object->extras_for_update().extension_dictionary = {};
        }
        // A group's members are written with their group as reactor from the group itself, so a
        // kept copy of that link would be written twice, and once more on every later save.
        std::size_t missing = 0;
        std::vector<db::Handle> kept;
        auto const reactors = std::span(m_pending_reactors).subspan(first_reactor, pending.reactor_count);
        first_reactor += pending.reactor_count;
        for (db::Handle reactor : reactors) {
            db::Object const* const target = m_database->find(reactor);
            // A group is neither missing nor kept. Of a group, a dictionary and a handle that
            // leads nowhere, the dictionary alone is kept and missing is 1.
            missing += target ? 0 : 1;
            if (target && target->type() != db::ObjectType::Group)
                kept.push_back(reactor);
        }
        // With nothing to keep, the object's extras are left alone.
        if (!kept.empty())
            pending.object->extras_for_update().reactors = std::move(kept);
        if (missing > 0)
            warn(AuditCode::DanglingReactor, where, "reactors point at no object; they are removed",
                std::to_string(missing) + " reactors point at no object; they are removed");
    }
    return {};
}

// Reports the blocks that were inserted but never defined, then gives each block that is no layout
// the begin or end marker it lacks.
void DrawingLoader::complete_blocks()
{
    for (auto const& [block, where] : m_undefined_blocks)
        warn(AuditCode::UndefinedBlock, where, "INSERT of block \"" + block->name() + "\", which the drawing does not define; the block is made empty");
    auto* blocks = static_cast<db::BlockTable*>(m_database->table(db::TableKind::BlockRecord));
    if (!blocks)
        return;
    for (db::BlockRecord* block : blocks->records()) {
        if (block->is_layout())
            continue;
        for (auto type : { db::ObjectType::BlockBegin, db::ObjectType::BlockEnd }) {
            if (type == db::ObjectType::BlockBegin ? block->begin_marker() : block->end_marker())
                continue;
            std::string const message = "block \"" + block->name() + "\" lacks its " + (type == db::ObjectType::BlockBegin ? "BLOCK" : "ENDBLK") + "; it is made";
            // A missing marker has no tag to point at, so the message names the file alone.
            m_warnings.add(AuditCode::MissingBlockMarker, message, [&] { return m_reader.file() + ": " + message; });
            db::Database& database = database_for_new_objects();
            // The new marker takes the handle at the seed, which lies above every handle of the
            // file and so cannot clash; a failure would be a mistake in the program, not in the
            // drawing. The seed is read anew for each marker.
            auto made = database.adopt(database.handle_seed(), block->handle(), std::make_unique<db::BlockBoundary>(type));
            VERIFY(!made.is_error());
        }
    }
}

// Runs after the tables are read, as a layer may name a linetype that comes later in the file. A
// name that is not found leaves the layer with the linetype it already has.
void DrawingLoader::resolve_layer_linetypes()
{
    for (auto const& pending : m_layer_linetypes) {
        // These two names, in any case, stand for no linetype a layer could take for itself; they
        // are passed over without a warning.
        if (base::equals_ignoring_ascii_case(pending.name, db::by_layer_linetype_name) || base::equals_ignoring_ascii_case(pending.name, db::by_block_linetype_name))
            continue;
        if (db::LinetypeRecord* found = m_database->linetypes().find(pending.name))
            pending.layer->set_linetype(found);
        else
            warn(AuditCode::UndefinedLinetype, pending.where, "layer \"" + pending.layer->name() + "\" uses linetype \"" + pending.name + "\", which is not in the LTYPE table; it gets Continuous");
    }
}

// A text without group 7, or whose style the table lacks, is in the standard style, whatever
// $TEXTSTYLE makes current for texts drawn from now on.
void DrawingLoader::style_texts()
{
    db::TextStyleRecord* const standard = m_database->text_styles().find(db::standard_text_style_name);
    // The standard style has to be in the table before this is called, whether or not the file
    // brought one.
    VERIFY(standard);
    for (db::Text* text_entity : m_unstyled_texts)
        text_entity->style = standard;
}

}
