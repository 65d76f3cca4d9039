// What a save writes beyond the database: the objects R2000 requires that it lacks, and the links it derives.
#pragma once

#include "host/db/Database.h"
#include "host/dxf/GroupMembership.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dxf {

// A table record R2000 requires that the database lacks, written with a fresh handle.
struct MissingRecord {
    std::string name;
    db::Handle handle;
};

// Objects the writer adds to OBJECTS when the database lacks them.
enum class StandardObjectKind {
    Dictionary,
    PlotStyleDictionary,
    Placeholder,
    Layout,
    MlineStyle,
};

struct StandardObject {
    StandardObjectKind kind;
    db::Handle handle;
    db::Handle owner;
    // Layouts: "Model" or "Layout1"; dictionaries: their key in the named-object dictionary.
    std::string name {};
    // Layouts: the block record of the space they show.
    db::Handle block {};
    // Dictionaries: their entries; the plot-style dictionary: its Normal placeholder.
    std::vector<std::pair<std::string, db::Handle>> entries {};
};

class WriterPlan {
public:
    explicit WriterPlan(db::Database const& database);

    // The database must hold its tables and the named-object dictionary (Database::create_new
    // and loaders see to that); everything else R2000 requires is added when missing.
    std::span<MissingRecord const> missing_records(db::TableKind kind) const { return m_missing[static_cast<std::size_t>(kind)]; }

    // The LAYOUT of model or paper space.
    db::Handle layout_of(db::BlockRecord const& block) const;
    // The "Normal" plot style every layer points at (DXF 390).
    db::Handle normal_plot_style() const { return m_normal_plot_style; }
    db::Handle standard_text_style() const { return m_standard_text_style; }

    // Every live non-graphical object in writing order, each once: the root dictionary first, each
    // object after the one that owns it, those no owner reaches last.
    std::span<db::Object const* const> objects() const { return m_objects; }
    std::span<StandardObject const> standard_objects() const { return m_standard_objects; }
    // Entries the writer adds to a dictionary of the database, for the standard objects it adds.
    std::span<std::pair<std::string, db::Handle> const> added_entries(db::Handle dictionary) const;

    GroupMembership const& group_membership() const { return m_groups; }

    // Above every handle written.
    db::Handle handle_seed() const { return m_seed; }

private:
    db::Handle fresh_handle();
    void require_record(db::TableKind kind, std::string_view name);
    void collect_objects();
    void walk(db::Object const& object);
    bool has_erased_owner(db::Object const& object) const;
    // Extension dictionaries and objects owned through owner pointers (DXF 350, 360, 361) in
    // unmodelled tags or xrecord data.
    void walk_children(db::Object const& owner);
    void collect_application_ids(db::Object const& object);
    void collect_group_members();
    void add_entry(db::Handle dictionary, std::string name, db::Handle value);
    // The database's dictionary of that name in the named-object dictionary, or a standard one.
    db::Handle require_dictionary(std::string_view name);
    db::Handle require_layout(db::BlockRecord const& block, std::string name);
    void require_mline_style();
    db::Handle find_normal_plot_style(db::Object const& dictionary) const;
    void plan_plot_style();

    db::Database const& m_database;
    db::Handle m_seed;
    std::array<std::vector<MissingRecord>, db::table_kind_count> m_missing {};
    std::vector<std::string> m_application_ids;
    std::vector<db::Object const*> m_objects;
    std::vector<StandardObject> m_standard_objects;
    struct AddedEntries {
        db::Handle dictionary;
        std::vector<std::pair<std::string, db::Handle>> entries;
    };
    std::vector<AddedEntries> m_added_entries;
    std::unordered_set<db::Handle> m_walked;
    db::Handle m_model_layout;
    db::Handle m_paper_layout;
    db::Handle m_normal_plot_style;
    db::Handle m_standard_text_style;
    GroupMembership m_groups;
};

}
