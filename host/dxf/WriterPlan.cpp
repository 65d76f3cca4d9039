// Finds what a drawing lacks for a complete R2000 file, and the order of its non-graphical objects.
#include "host/dxf/WriterPlan.h"

#include "host/base/AsciiCase.h"
#include "host/db/Xrecord.h"
#include "host/dxf/GroupCode.h"
#include "host/dxf/StandardNames.h"

#include <algorithm>

namespace dxf {

namespace {

// A table and the name of a record it must hold. The order of the list below is also the order in
// which missing records take their fresh handles.
struct RequiredRecord {
    db::TableKind kind;
    std::string_view name;
};

// What ezdxf, LibreCAD and the release itself expect every drawing to have.
constexpr RequiredRecord required_records[] = {
    { db::TableKind::Viewport, db::active_viewport_name },
    { db::TableKind::Linetype, db::by_block_linetype_name },
    { db::TableKind::Linetype, db::by_layer_linetype_name },
    { db::TableKind::Linetype, db::continuous_linetype_name },
    { db::TableKind::Layer, db::layer_zero_name },
    { db::TableKind::Layer, db::defpoints_layer_name },
    { db::TableKind::TextStyle, db::standard_text_style_name },
    { db::TableKind::Appid, db::acad_application_name },
    { db::TableKind::DimStyle, db::standard_dimension_style_name },
};


}

// The order of the steps counts. Objects are collected before the groups among them are searched,
// and the text style is looked up last, once a missing one has been planned. Each step may take
// fresh handles, so m_seed is final only when the constructor ends.
WriterPlan::WriterPlan(db::Database const& database)
    : m_database(database)
    , m_seed(database.handle_seed())
{
    for (auto const& required : required_records)
        require_record(required.kind, required.name);
    collect_objects();
    collect_group_members();

    require_dictionary(db::group_dictionary_name);
    // The first call may plan the layout dictionary, and the second then finds it among the
    // standard objects. If the seed is 50 (hex) and only the group dictionary, layout dictionary
    // and both layouts are missing, they get 50, 51, 52 for the model layout and 53 for the paper
    // layout.
    m_model_layout = require_layout(database.model_space(), std::string(model_layout_name));
    m_paper_layout = require_layout(database.paper_space(), std::string(paper_layout_name));
    require_mline_style();
    require_dictionary(plot_settings_dictionary_name);
    plan_plot_style();

    auto const* standard = database.text_styles().find(db::standard_text_style_name);
    // When the table lacks the style, require_record has already planned it, so the list is not
    // empty. front() is the right record because required_records names a single text style;
    // another one placed ahead of it would be taken instead.
    m_standard_text_style = standard ? standard->handle() : missing_records(db::TableKind::TextStyle).front().handle;
}

// Hands out the current seed and moves it one up, so the seed stays above every handle given. This
// relies on the database's seed lying above the handles already in use.
db::Handle WriterPlan::fresh_handle()
{
    db::Handle const handle = m_seed;
    ++m_seed.value;
    return handle;
}

// Plans a record unless the table or the plan has it already, so it may be called again and again
// with the same name, as collect_application_ids does.
void WriterPlan::require_record(db::TableKind kind, std::string_view name)
{
    auto* const table = m_database.table(kind);
    VERIFY(table);
    if (table->find_record(name))
        return;
    auto& missing = m_missing[static_cast<std::size_t>(kind)];
    // If two objects carry data for "MYAPP" and "myapp" and the table has neither, one record is
    // planned, under the spelling met first.
    bool const planned = std::any_of(missing.begin(), missing.end(), [&](auto const& record) {
        return base::equals_ignoring_ascii_case(record.name, name);
    });
    if (!planned)
        missing.push_back({ std::string(name), fresh_handle() });
}

// Every live object is written; the walk from the owners only puts each after the one that owns it.
void WriterPlan::collect_objects()
{
    // Starting here puts the root dictionary at the front of m_objects.
    walk(m_database.named_objects());
    for (int index = 0; index < db::table_kind_count; ++index) {
        db::SymbolTable const& table = *m_database.table(static_cast<db::TableKind>(index));
        walk_children(table);
        for (db::SymbolRecord const* record : table.all_records()) {
            collect_application_ids(*record);
            walk_children(*record);
        }
    }
    for (db::BlockRecord const* block : m_database.blocks().records()) {
        for (db::Object const* marker : { static_cast<db::Object const*>(block->begin_marker()), static_cast<db::Object const*>(block->end_marker()) })
            if (marker)
                collect_application_ids(*marker);
        for (db::Entity const* entity : block->entities()) {
            // Without extras an entity has no extended data, extension dictionary or unmodelled
            // tags, so both calls would find nothing.
            if (entity->extras()) {
                collect_application_ids(*entity);
                walk_children(*entity);
            }
        }
    }
    // Picks up what no owner led to. Objects already walked return at once from walk(), so only
    // the remaining ones are appended, each followed by its own children.
    for (db::Object const* object : m_database.non_graphical_objects())
        if (!object->is_erased() && !has_erased_owner(*object))
            walk(*object);
}

// An object whose owner, or an owner of that, was erased went with it (the extension dictionary of
// an erased entity). An owner the drawing never held is a fault of the file: the object stays.
bool WriterPlan::has_erased_owner(db::Object const& object) const
{
    db::Object const* current = &object;
    // Bounded, since a damaged file may make owners a cycle.
    for (std::size_t step = 0; step <= m_database.non_graphical_objects().size(); ++step) {
        // The search includes erased objects because the two outcomes differ: an erased owner
        // takes the object with it, while a null or unknown owner lets it stay. For an xrecord in
        // the extension dictionary of an erased line, the first step finds the live dictionary,
        // the second finds the line and returns true.
        db::Object const* const owner = current->owner() ? m_database.find_including_erased(current->owner()) : nullptr;
        if (!owner)
            return false;
        if (owner->is_erased())
            return true;
        // A live owner outside the non-graphical objects, such as an entity or a table record,
        // ends the climb.
        if (!db::is_non_graphical_type(owner->type()))
            return false;
        current = owner;
    }
    // Reached only when the steps run out, as in a cycle of owners; the object then counts as
    // having no erased owner and is written.
    return false;
}

// Adds the object before its children, which gives the owner-first order. The handle is marked
// before going deeper, so a cycle stops at its second visit and no object is listed twice.
void WriterPlan::walk(db::Object const& object)
{
    if (!m_walked.insert(object.handle()).second)
        return;
    m_objects.push_back(&object);
    collect_application_ids(object);
    if (object.type() == db::ObjectType::Dictionary) {
        for (auto const& entry : static_cast<db::Dictionary const&>(object).entries()) {
            db::Object const* const child = m_database.find(entry.value);
            // An entry may name an object that belongs elsewhere. Only a child whose owner is this
            // dictionary is followed, so the others wait for their real owner or for the final
            // pass of collect_objects.
            if (child && child->owner() == object.handle() && db::is_non_graphical_type(child->type()))
                walk(*child);
        }
    }
    walk_children(object);
}

// Follows three sources: owner pointers in xrecord values, the extension dictionary, and owner
// pointers in unmodelled tags. For the pointers, the child must also name this object as its
// owner.
void WriterPlan::walk_children(db::Object const& owner)
{
    auto const walk_owned = [&](db::Handle handle) {
        db::Object const* const child = m_database.find(handle);
        if (child && child->owner() == owner.handle() && db::is_non_graphical_type(child->type()))
            walk(*child);
    };
    if (owner.type() == db::ObjectType::Xrecord) {
        for (db::TypedValue const& value : static_cast<db::Xrecord const&>(owner).values)
            if (value.kind() == db::ValueKind::Handle && is_owner_pointer(value.code()))
                walk_owned(value.as_handle());
    }
    db::Extras const* const extras = owner.extras();
    if (!extras)
        return;
    if (db::Object const* dictionary = m_database.find(extras->extension_dictionary))
        walk(*dictionary);
    for (auto const& tag : extras->unmodelled) {
        if (!is_owner_pointer(tag.code))
            continue;
        // Unmodelled tags hold handles as hexadecimal text; a value that does not parse is passed
        // over.
        if (auto const handle = db::Handle::from_hex(tag.value))
            walk_owned(*handle);
    }
}

// Extended data must name an application registered in the APPID table. Each group 1001 starts the
// data of one application, so every such name is required there, and one object may add several.
void WriterPlan::collect_application_ids(db::Object const& object)
{
    if (!object.extras())
        return;
    for (auto const& tag : object.extras()->xdata)
        if (tag.code == 1001)
            require_record(db::TableKind::Appid, tag.value);
}

// Goes through m_objects rather than the database, so only groups that will be written gain
// members; collect_objects must have run before.
void WriterPlan::collect_group_members()
{
    for (db::Object const* object : m_objects) {
        if (object->type() != db::ObjectType::Group)
            continue;
        auto const& group = static_cast<db::Group const&>(*object);
        for (db::Entity const* member : group.members())
            m_groups.add(member->handle(), group.handle());
    }
    m_groups.finish();
}

// Model and paper space get the layout the plan settled on, since their own handle may point to
// nothing. Other blocks return the handle they store, which can be null or stale and is checked by
// write_block_record.
db::Handle WriterPlan::layout_of(db::BlockRecord const& block) const
{
    if (block.is_model_space())
        return m_model_layout;
    if (block.is_paper_space())
        return m_paper_layout;
    return block.layout();
}

// The span points into m_added_entries and is valid as long as the plan lives. It is empty for a
// dictionary that gains nothing.
std::span<std::pair<std::string, db::Handle> const> WriterPlan::added_entries(db::Handle dictionary) const
{
    for (auto const& added : m_added_entries)
        if (added.dictionary == dictionary)
            return added.entries;
    return {};
}

// An entry for a dictionary the plan itself adds goes into that standard object. For a dictionary
// of the database it goes into a side list, one per handle, which write_dictionary appends to the
// existing entries.
void WriterPlan::add_entry(db::Handle dictionary, std::string name, db::Handle value)
{
    for (auto& standard : m_standard_objects) {
        if (standard.handle == dictionary) {
            standard.entries.emplace_back(std::move(name), value);
            return;
        }
    }
    for (auto& added : m_added_entries) {
        if (added.dictionary == dictionary) {
            added.entries.emplace_back(std::move(name), value);
            return;
        }
    }
    m_added_entries.push_back({ dictionary, { { std::move(name), value } } });
}

db::Handle WriterPlan::require_dictionary(std::string_view name)
{
    db::Dictionary const& root = m_database.named_objects();
    // Whatever object stands under the name is accepted, even if it is not a dictionary;
    // require_mline_style tests the type before it looks inside.
    if (db::Object const* found = m_database.lookup(root, name))
        return found->handle();
    for (auto const& standard : m_standard_objects)
        if (standard.kind == StandardObjectKind::Dictionary && standard.name == name)
            return standard.handle;
    db::Handle const handle = fresh_handle();
    m_standard_objects.push_back({ StandardObjectKind::Dictionary, handle, root.handle(), std::string(name) });
    add_entry(root.handle(), std::string(name), handle);
    return handle;
}

db::Handle WriterPlan::require_layout(db::BlockRecord const& block, std::string name)
{
    // Looks the layout up instead of testing its handle for null, so a handle whose object is gone
    // also leads to a new layout. The block itself keeps the old handle, and layout_of returns the
    // new one.
    if (m_database.find(block.layout()))
        return block.layout();
    db::Handle const layouts = require_dictionary(layout_dictionary_name);
    db::Handle const handle = fresh_handle();
    // The name is copied here because the next statement moves it into the entry.
    m_standard_objects.push_back({ StandardObjectKind::Layout, handle, layouts, name, block.handle() });
    add_entry(layouts, std::move(name), handle);
    return handle;
}

// A style is added in two cases: the dictionary was only just planned, so the database does not
// find its handle, or it exists and lacks the standard style. An object of another type under that
// name is left as it is.
void WriterPlan::require_mline_style()
{
    db::Handle const styles = require_dictionary(mline_style_dictionary_name);
    db::Object const* const existing = m_database.find(styles);
    if (existing && existing->type() != db::ObjectType::Dictionary)
        return;
    if (existing && m_database.lookup(static_cast<db::Dictionary const&>(*existing), standard_mline_style_name))
        return;
    db::Handle const handle = fresh_handle();
    m_standard_objects.push_back({ StandardObjectKind::MlineStyle, handle, styles, std::string(standard_mline_style_name) });
    add_entry(styles, std::string(standard_mline_style_name), handle);
}

void WriterPlan::plan_plot_style()
{
    db::Dictionary const& root = m_database.named_objects();
    if (db::Object const* styles = m_database.lookup(root, plot_style_dictionary_name)) {
        // A drawing whose plot styles have no Normal keeps its layers without one.
        m_normal_plot_style = find_normal_plot_style(*styles);
        return;
    }
    // Both handles are taken before either object is stored because each refers to the other: the
    // dictionary's entry points to the placeholder, and the placeholder's owner is the dictionary.
    db::Handle const styles = fresh_handle();
    m_normal_plot_style = fresh_handle();
    m_standard_objects.push_back({ StandardObjectKind::PlotStyleDictionary, styles, root.handle(), {}, {},
        { { std::string(normal_plot_style_name), m_normal_plot_style } } });
    m_standard_objects.push_back({ StandardObjectKind::Placeholder, m_normal_plot_style, styles });
    add_entry(root.handle(), std::string(plot_style_dictionary_name), styles);
}

// The plot styles may be a modelled dictionary or an object kept as raw tags. The first is asked
// by name, the second is searched tag by tag; a null handle means no Normal was found.
db::Handle WriterPlan::find_normal_plot_style(db::Object const& styles) const
{
    if (styles.type() == db::ObjectType::Dictionary) {
        db::Object const* normal = m_database.lookup(static_cast<db::Dictionary const&>(styles), normal_plot_style_name);
        return normal ? normal->handle() : db::Handle {};
    }
    if (!styles.extras())
        return {};
    auto const& tags = styles.extras()->unmodelled;
    // In raw tags an entry is a name in group 3 directly followed by an owner pointer: "3 Normal"
    // then "350 1F" gives handle 1F. The test on i + 1 keeps the look ahead in range and also
    // covers an empty list.
    for (std::size_t i = 0; i + 1 < tags.size(); ++i) {
        if (tags[i].code == 3 && base::equals_ignoring_ascii_case(tags[i].value, normal_plot_style_name) && is_owner_pointer(tags[i + 1].code)) {
            auto const handle = db::Handle::from_hex(tags[i + 1].value);
            // An entry whose object is gone does not end the search, since a later one may still
            // point to a live object.
            if (handle && m_database.find(*handle))
                return *handle;
        }
    }
    return {};
}

}
