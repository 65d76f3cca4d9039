// The state of one load: the tag stream, the database being built, text decoding and the audit.
// Its parts live in one file per section (HeaderLoader, TableLoader, EntityLoader, ObjectLoader).
#pragma once

#include "host/base/CodePage.h"
#include "host/base/ErrorOr.h"
#include "host/base/ProgressMeter.h"
#include "host/base/Geometry.h"
#include "host/db/Database.h"
#include "host/db/LwPolyline.h"
#include "host/db/Text.h"
#include "host/db/TypedValue.h"
#include "host/dxf/Audit.h"
#include "host/dxf/Loader.h"
#include "host/dxf/TagReader.h"
#include "host/dxf/WarningList.h"

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dxf {

// DXF stores angles in degrees, the database in radians.
constexpr double radians_per_degree = base::pi / 180;

// How strings decode in a drawing that names no code page, or one the host does not know.
constexpr std::string_view default_code_page = "ANSI_1252";

// One "0 TYPE" record: its head and the tags up to the next group 0.
struct Record {
    Tag head;
    std::vector<Tag> tags;

    std::string_view type() const { return head.text; }
};

// The parts every object shares, split off a record: what is left is the type's own data.
struct CommonPart {
    db::Handle handle {};
    db::Handle owner {};
    std::unique_ptr<db::Extras> extras;
    // Kept apart from the extras until every object is read: most are a group's link to its
    // members, which the group itself gives, and a grid's million crosses then make no extras.
    std::vector<db::Handle> reactors;
    // The record's tags without the common part and the extended data; valid until the next split.
    std::span<Tag const> body;
};

class DrawingLoader;

// Collects the tags a type does not model, in file order, each after the subclass marker (100) it
// was read under. A modelled type keeps a marker only when tags follow it; an opaque type keeps
// every marker, since its subclasses are all the writer has.
class Leftovers {
public:
    Leftovers(DrawingLoader& loader, bool keep_every_marker)
        : m_loader(loader)
        , m_keep_every_marker(keep_every_marker)
    {
    }
    void marker(Tag const& tag);
    void keep(Tag const& tag);
    // Moves what was kept into the common part's extras, creating them when needed.
    void store(CommonPart& common);

private:
    DrawingLoader& m_loader;
    Tag const* m_pending_marker { nullptr };
    bool m_keep_every_marker;
    db::Tags m_tags;
};

class DrawingLoader {
public:
    // progress hears how many bytes of the input have been read.
    DrawingLoader(std::string_view bytes, std::string file, base::ProgressTask& progress);

    base::ErrorOr<LoadResult> run();

    // A value as the database keeps it: text decoded to UTF-8, numbers as their DXF text.
    std::string text(Tag const& tag);

private:
    // The same code and message again only counts: the first tag stands for all.
    void warn(AuditCode code, Tag const& where, std::string_view message) { warn(code, where, message, message); }
    // first: the message of the first occurrence, which may name what the others do not.
    void warn(AuditCode code, Tag const& where, std::string_view message, std::string_view first);
    base::ErrorOr<double> real(Tag const& tag) { return m_reader.real(tag); }
    base::ErrorOr<int> integer(Tag const& tag);
    base::ErrorOr<db::Handle> handle(Tag const& tag);
    // The 10/20/30 point starting at tags[index]: y and z are optional and read when present.
    base::ErrorOr<base::Point3> point(std::span<Tag const> tags, std::size_t& index);
    db::Tags tags_as_text(std::span<Tag const> tags);

    base::ErrorOr<CommonPart> split_common(Record const& record, int handle_code = 5);
    // The handle a record gives, or a new one for a record without (R12 files).
    db::Handle handle_or_new(db::Handle handle);
    // The database, for making an object the file lacks. The first call raises the handle seed
    // above every handle the file gives, so that no object read later collides with a made one.
    db::Database& database_for_new_objects();
    base::ErrorOr<db::Object*> adopt(Tag const& where, db::Handle handle, db::Handle owner, db::ObjectPtr<> object);
    // adopt, then hands the common part's extras and reactors to the object.
    base::ErrorOr<db::Object*> adopt(Tag const& where, CommonPart& common, db::Handle owner, db::ObjectPtr<> object);
    // The object takes the extras; its reactors and extension dictionary wait for resolve_references.
    void hand_over(Tag const& where, CommonPart& common, db::Object& object);

    // Tables a file may lack (R12 files, minimal files), made on first use.
    db::SymbolTable& table(db::TableKind kind);
    db::BlockRecord& layout_block(bool paper);

    bool is_r12() const { return m_is_r12; }

    // ---- The tag stream: m_tag is the current tag, m_at_end when the input is used up.
    base::ErrorOr<void> advance();
    bool at(int code, std::string_view text) const { return !m_at_end && m_tag.code == code && m_tag.text == text; }
    base::ErrorOr<void> read_record(Record& record);
    base::Error error_here(std::string_view message) const;
    base::Error overlong_value(Tag const& tag) const;

    base::ErrorOr<void> read_section(std::string_view name);
    base::ErrorOr<void> skip_section(Tag const& section_tag);
    // Reads the records of a section up to its ENDSEC, handing each to on_record.
    template<typename OnRecord>
    base::ErrorOr<void> for_each_record(std::string_view section, OnRecord on_record)
    {
        Record record;
        while (true) {
            if (m_at_end)
                return error_here("the file ends inside the " + std::string(section) + " section, which has no 0 ENDSEC");
            if (m_tag.code != 0)
                return error_here("expected group 0 in the " + std::string(section) + " section, found group " + std::to_string(m_tag.code));
            if (m_tag.text == "ENDSEC")
                return advance();
            if (m_tag.text == "EOF" || m_tag.text == "SECTION")
                return error_here("the " + std::string(section) + " section ends without 0 ENDSEC");
            TRY(read_record(record));
            TRY(on_record(record));
        }
    }

    base::ErrorOr<void> read_header();
    void choose_code_page(Tag const& where, std::string_view code_page_name);
    base::ErrorOr<void> apply_header_variable(std::string_view name, std::span<Tag const> tags);
    base::ErrorOr<void> read_classes();
    base::ErrorOr<void> read_tables();
    base::ErrorOr<void> read_table(Record const& head);
    base::ErrorOr<void> read_table_record(db::SymbolTable& table, Record const& record);
    base::ErrorOr<void> read_blocks();
    base::ErrorOr<void> read_block_begin(Record const& record);
    base::ErrorOr<void> read_block_end(Record const& record);
    base::ErrorOr<void> adopt_marker(Tag const& where, CommonPart& common, db::BlockRecord& block, db::ObjectType type);
    // The block of that name; made when create is set and there is none.
    base::ErrorOr<db::BlockRecord*> block_named(Tag const& where, std::string name, bool create);
    base::ErrorOr<void> read_entities();
    // block: the definition being read in BLOCKS, null in ENTITIES.
    base::ErrorOr<void> read_entity(Record const& record, db::BlockRecord* block);
    // The SEQEND of an INSERT or POLYLINE whose sub-entities end without one.
    base::ErrorOr<void> end_open_sequence();
    // Read one tag of the type's own at body[i] (advancing i over a point); false for a tag the type leaves.
    base::ErrorOr<bool> read_polyline_tag(db::LwPolyline& polyline, std::span<Tag const> body, std::size_t& i);
    base::ErrorOr<bool> read_text_tag(db::Text& text_entity, std::span<Tag const> body, std::size_t& i);
    // Where an entity record stands, as its type and its 67 group say.
    struct EntityPlace {
        // ATTRIB, VERTEX or SEQEND: the entity before it owns it.
        bool is_sub_entity;
        bool in_paper_space;
    };
    base::ErrorOr<db::Handle> entity_owner(Record const& record, CommonPart const& common, db::BlockRecord* block, EntityPlace place);
    // A block with a layout that ENTITIES names as an owner is that layout's space under a damaged
    // name, when the drawing has no record of the space: it gets the space's name back, so that
    // the space keeps its layout and a save does not add a second one.
    void restore_layout_name(Tag const& where, db::BlockRecord& block, bool paper);
    // Layer "0" for a null tag; a layer the table lacks is made.
    db::LayerRecord& layer_for(Tag const* tag);
    // Null for ByLayer and for a linetype the table lacks.
    db::LinetypeRecord* linetype_for(Tag const& tag);
    db::TextStyleRecord* text_style_for(Tag const* tag);
    static Tag const* find_tag(std::span<Tag const> tags, int code);
    base::ErrorOr<void> read_objects();
    base::ErrorOr<void> read_object(Record const& record);
    // Files an object read without an owner for repair_owners.
    void note_owner(CommonPart const& common, db::Object* adopted, Tag const& where);
    base::ErrorOr<db::TypedValue> typed_value(std::span<Tag const> tags, std::size_t& index);
    base::ErrorOr<void> resolve_references();
    // Objects read without an owner get the dictionary or object that lists them.
    void repair_owners();
    void resolve_layer_linetypes();
    // Layout blocks get theirs from ensure_standard_objects.
    void complete_blocks();
    void finish_header();
    // Texts without a style of their own take the current one once the standard objects exist.
    void style_texts();

    std::string_view m_bytes;
    base::ProgressTask& m_progress;
    bool m_file_handles_reserved { false };
    TagReader m_reader;
    std::unique_ptr<db::Database> m_database;
    base::CodePage m_code_page;
    std::string m_version { "AC1009" };
    // Asked for every INSERT: the version compared once, when the header gives it.
    bool m_is_r12 { true };
    Tag m_tag;
    bool m_at_end { false };
    std::vector<Tag> m_body;
    std::uint64_t m_last_position { 0 };
    std::size_t m_kept_bytes { 0 };
    Tag m_first_kept_byte;
    // The first value of more characters than a drawing's value may hold, reported once the
    // reading is done: text() has no way to fail.
    std::optional<Tag> m_first_overlong_value;
    bool m_objects_reserved { false };
    WarningList m_warnings;
    std::vector<db::Tags> m_classes;
    // The block whose BLOCK was read and whose ENDBLK is due.
    db::BlockRecord* m_open_block { nullptr };
    // The INSERT or POLYLINE whose ATTRIB or VERTEX records follow, until its SEQEND.
    db::Handle m_sequence_owner {};
    // Its record's type and place, for the warning when its SEQEND is missing.
    Tag m_sequence_head;
    // Names of the header that point at records, resolved once the tables are read.
    std::string m_current_layer_name;
    std::string m_current_text_style_name;
    db::Handle m_handle_seed {};
    db::Handle m_highest_file_handle {};
    Tag m_handle_seed_tag;
    // Filled by the entity and object loaders, checked once every object is read.
    struct PendingGroup {
        db::Group* group;
        Tag where;
        std::vector<db::Handle> members;
    };
    std::vector<PendingGroup> m_groups;
    struct PendingDictionary {
        db::Dictionary* dictionary;
        Tag where;
    };
    std::vector<PendingDictionary> m_dictionaries;
    std::optional<PendingDictionary> m_root_dictionary;
    struct PendingReferences {
        db::Object* object;
        Tag where;
    };
    // One for each cross of a grid: only where its record starts, not the whole tag, is kept.
    struct PendingLinks {
        db::Object* object;
        std::uint64_t position;
        // Its reactors in m_pending_reactors, after those of the objects before it.
        std::uint32_t reactor_count;
    };
    // A deque: a grid's every cross is here, and growing an array of them would copy it into
    // fresh memory at each doubling.
    std::deque<PendingLinks> m_with_references;
    // The reactors of m_with_references, each object's in one run in their order: one array, not one per object.
    std::vector<db::Handle> m_pending_reactors;
    // Objects of OBJECTS other than the named-object dictionary read with no owner or owner 0.
    std::vector<PendingReferences> m_ownerless;
    struct PendingLinetype {
        db::LayerRecord* layer;
        std::string name;
        Tag where;
    };
    std::vector<PendingLinetype> m_layer_linetypes;
    std::vector<db::Text*> m_unstyled_texts;
    db::SymbolTable* m_last_table { nullptr };
    // The last layer found by name, with the name as the file spells it: consecutive entities mostly share one.
    db::LayerRecord* m_last_layer { nullptr };
    // R12 blocks made for an INSERT before their BLOCK, with the INSERT's block name; and the blocks a BLOCK defined.
    std::vector<std::pair<db::BlockRecord*, Tag>> m_undefined_blocks;
    std::unordered_set<db::BlockRecord*> m_defined_blocks;
    db::BlockRecord* m_last_inserted { nullptr };
    std::string_view m_last_inserted_text;
    // The last layout block an entity of ENTITIES named as its owner.
    db::Handle m_last_layout_owner {};
    std::string_view m_last_layer_text;
};

}
