// The OBJECTS section: dictionaries, xrecords, groups and kept objects, then the standard objects the drawing lacked.
#include "host/dxf/WriterSections.h"

#include "host/db/OpaqueObject.h"
#include "host/db/Xrecord.h"

namespace dxf {

namespace {

// Writes the dictionary's own entries first, then those the plan adds for standard objects. The
// database is not changed by a save, so the added entries are found in the plan by the
// dictionary's handle.
void write_dictionary(WriterContext& context, ObjectWriter& out, db::Dictionary const& dictionary)
{
    out.subclass("AcDbDictionary");
    TagWriter& tags = out.tags();
    if (dictionary.hard_owner)
        tags.integer(280, 1);
    tags.integer(281, dictionary.cloning);
    // An entry whose object is gone would point nowhere.
    for (auto const& entry : dictionary.entries()) {
        if (!context.database.find(entry.value))
            continue;
        tags.text(3, entry.name);
        // Ownership is chosen for each entry: 360 is a hard owner pointer, 350 a soft one, so one
        // dictionary may hold both.
        tags.handle(entry.hard_owned ? 360 : 350, entry.value.value);
    }
    // For a dictionary that gains nothing the plan returns an empty span. The root dictionary of a
    // drawing without a layout dictionary, for example, gets an entry here that points to the one
    // written after the drawing's own objects.
    for (auto const& [name, value] : context.plan.added_entries(dictionary.handle())) {
        tags.text(3, name);
        tags.handle(350, value.value);
    }
}

// The kind of the stored value picks the call, while its group code passes through unchanged.
void write_typed_value(WriterContext& context, db::TypedValue const& value)
{
    TagWriter& tags = context.tags;
    int const code = value.code();
    switch (value.kind()) {
    case db::ValueKind::String:
    case db::ValueKind::Binary:
        tags.text(code, value.as_text());
        break;
    case db::ValueKind::Real:
        tags.real(code, value.as_real());
        break;
    case db::ValueKind::Point:
        tags.point(code, value.as_point());
        break;
    case db::ValueKind::Int16:
    case db::ValueKind::Int32:
    case db::ValueKind::Int64:
    case db::ValueKind::Bool:
        tags.integer(code, value.as_integer());
        break;
    case db::ValueKind::Handle: {
        // An object erased since the file was read is not written: the pointer to it becomes null.
        db::Object const* const target = context.database.find_including_erased(value.as_handle());
        // A handle the database never held gives a null target and goes out as it is; only a
        // target that is found erased turns into 0.
        tags.handle(code, target && target->is_erased() ? 0 : value.as_handle().value);
        break;
    }
    }
}

// Values keep their stored order, which has to stay: group codes may repeat in an xrecord, so
// position is part of their meaning.
void write_xrecord(WriterContext& context, ObjectWriter& out, db::Xrecord const& xrecord)
{
    out.subclass("AcDbXrecord");
    out.tags().integer(280, xrecord.cloning);
    for (auto const& value : xrecord.values)
        write_typed_value(context, value);
}

// Lists the members in the group's order. The opposite link, from member to group, is collected by
// WriterPlan::collect_group_members.
void write_group(ObjectWriter& out, db::Group const& group)
{
    out.subclass("AcDbGroup");
    TagWriter& tags = out.tags();
    tags.text(300, group.description);
    tags.integer(70, group.unnamed ? 1 : 0);
    tags.integer(71, group.selectable ? 1 : 0);
    for (db::Entity const* member : group.members())
        tags.handle(340, member->handle().value);
}

// Handles just these four types and stops on any other. A new type of object that reaches the
// plan's list needs a case here and, if it has modelled content, another in write_object, whose
// default branch writes no body.
std::string_view type_name(db::Object const& object)
{
    switch (object.type()) {
    case db::ObjectType::Dictionary:
        return "DICTIONARY";
    case db::ObjectType::Xrecord:
        return "XRECORD";
    case db::ObjectType::Group:
        return "GROUP";
    case db::ObjectType::OpaqueObject:
        return static_cast<db::OpaqueObject const&>(object).type_name();
    default:
        VERIFY_NOT_REACHED();
    }
}

void write_object(WriterContext& context, db::Object const& object)
{
    ObjectWriter out(context, object.extras());
    out.start(type_name(object));
    out.identity({ .handle = object.handle(), .owner = object.owner(), .owner_is_reactor = true });
    switch (object.type()) {
    case db::ObjectType::Dictionary:
        write_dictionary(context, out, static_cast<db::Dictionary const&>(object));
        break;
    case db::ObjectType::Xrecord:
        write_xrecord(context, out, static_cast<db::Xrecord const&>(object));
        break;
    case db::ObjectType::Group:
        write_group(out, static_cast<db::Group const&>(object));
        break;
    // An opaque object has no modelled body, so nothing is written between its identity and
    // finish(); what it kept is in the extras handed to the ObjectWriter.
    default:
        break;
    }
    out.finish();
}

}

void write_objects_section(WriterContext& context)
{
    Section const section(context.tags, "OBJECTS");
    // The plan's order matters here: the named-object dictionary has to be the first object of the
    // section.
    for (db::Object const* object : context.plan.objects())
        write_object(context, *object);
    for (auto const& object : context.plan.standard_objects())
        write_standard_object(context, object);
}

}
