// The section structure of a DXF file, and the value and common-part handling every section shares.
#include "host/dxf/DrawingLoader.h"

#include "host/base/Blanks.h"
#include "host/base/NumberParsing.h"
#include "host/dxf/GroupCode.h"
#include "host/dxf/ValueLimits.h"

#include <array>
#include <charconv>
#include <limits>

namespace dxf {

namespace {

// The sections the host keeps, in the order a file must give them; each at most once. Others
// (THUMBNAILIMAGE, ACDSDATA, ...) may come anywhere after them and are skipped.
constexpr std::array section_order { std::string_view("HEADER"), std::string_view("CLASSES"), std::string_view("TABLES"),
    std::string_view("BLOCKS"), std::string_view("ENTITIES"), std::string_view("OBJECTS") };

// ACDSDATA keeps the ACIS data of one solid, region, body or surface in each ACDSRECORD that
// holds an ASM_Data part (group 2); its schemas name that part too.
constexpr std::string_view data_record_type = "ACDSRECORD";
constexpr std::string_view solid_geometry_part = "ASM_Data";

constexpr std::string_view reactors_group = "{ACAD_REACTORS";
constexpr std::string_view extension_dictionary_group = "{ACAD_XDICTIONARY";
constexpr int subclass_marker_code = 100;
constexpr int application_group_code = 102;
constexpr int owner_code = 330;
constexpr int xdata_start_code = 1001;
// An object of ASCII DXF takes a hundred and more bytes; a guess from the file's size spares the
// handle index most of its growing, and a file of smaller records still grows it as needed. A file
// of a few large records pays with an index of at most 20% of its size.
constexpr std::size_t bytes_per_object_guess = 160;

std::string describe(Tag const& tag) { return std::to_string(tag.code) + " \"" + std::string(tag.text) + "\""; }

}

DrawingLoader::DrawingLoader(std::string_view bytes, std::string file, base::ProgressTask& progress)
    : m_bytes(bytes)
    , m_progress(progress)
    , m_reader(bytes, std::move(file))
    , m_database(db::Database::create_empty())
    , m_code_page(base::CodePage::create(default_code_page).release_value())
{
}

base::Error DrawingLoader::error_here(std::string_view message) const
{
    if (m_at_end)
        return read_error(m_reader.file(), m_reader.is_binary() ? PositionKind::ByteOffset : PositionKind::Line, m_last_position, message);
    return m_reader.error_at(m_tag, message);
}

void DrawingLoader::warn(AuditCode code, Tag const& where, std::string_view message, std::string_view first)
{
    m_warnings.add(code, message, [&] { return m_reader.error_at(where, first).message(); });
}

base::ErrorOr<void> DrawingLoader::advance()
{
    if (!TRY(m_reader.next(m_tag))) {
        m_at_end = true;
        return {};
    }
    m_last_position = m_tag.position;
    return {};
}

base::ErrorOr<void> DrawingLoader::read_record(Record& record)
{
    record.head = m_tag;
    record.tags.clear();
    bool const has_next = TRY(m_reader.next_record(record.tags, m_tag));
    if (has_next)
        m_last_position = m_tag.position;
    else if (!record.tags.empty())
        m_last_position = record.tags.back().position;
    m_at_end = !has_next;
    m_progress.set_position(m_reader.bytes_read());
    return {};
}

base::ErrorOr<LoadResult> DrawingLoader::run()
{
    TRY(advance());
    // An empty drawing is a file of empty sections; one of none is no drawing at all.
    if (at(0, "EOF"))
        return error_here("the file holds no sections");
    std::size_t next_section = 0;
    while (!at(0, "EOF")) {
        if (m_at_end)
            return error_here("the file ends without 0 EOF");
        if (!at(0, "SECTION"))
            return error_here("expected 0 SECTION or 0 EOF, found " + describe(m_tag));
        TRY(advance());
        if (m_at_end || m_tag.code != 2)
            return error_here("expected the section name (group 2) after 0 SECTION");
        std::string const name(m_tag.text);
        std::size_t order = 0;
        while (order < section_order.size() && section_order[order] != name)
            ++order;
        if (order < section_order.size() && order < next_section)
            return error_here("section " + name + " is out of place: it must come before " + std::string(section_order[next_section - 1]) + " and only once");
        if (order < section_order.size())
            next_section = order + 1;
        Tag const section_tag = m_tag;
        TRY(advance());
        if (order == section_order.size()) {
            TRY(skip_section(section_tag));
            continue;
        }
        TRY(read_section(name));
    }
    if (m_first_overlong_value)
        return overlong_value(*m_first_overlong_value);
    TRY(resolve_references());
    complete_blocks();
    finish_header();
    m_database->ensure_standard_objects();
    resolve_layer_linetypes();
    style_texts();
    if (m_kept_bytes > 0)
        warn(AuditCode::UndecodableBytes, m_first_kept_byte,
            std::to_string(m_kept_bytes) + " bytes do not decode in code page " + std::string(m_code_page.name()) + "; they are kept as they are");
    return LoadResult { std::move(m_database), m_warnings.take(), std::move(m_classes) };
}

// A section the host does not model need not hold records (THUMBNAILIMAGE holds a size and hex
// lines, ACDSDATA starts with two numbers): its tags are passed over up to its ENDSEC.
base::ErrorOr<void> DrawingLoader::skip_section(Tag const& section_tag)
{
    std::string const name(section_tag.text);
    std::size_t solids = 0;
    bool in_data_record = false;
    while (!at(0, "ENDSEC")) {
        if (m_at_end)
            return error_here("the file ends inside the " + name + " section, which has no 0 ENDSEC");
        if (at(0, "EOF") || at(0, "SECTION"))
            return error_here("the " + name + " section ends without 0 ENDSEC");
        if (m_tag.code == 0)
            in_data_record = m_tag.text == data_record_type;
        else if (in_data_record && m_tag.code == 2 && m_tag.text == solid_geometry_part)
            ++solids;
        TRY(advance());
    }
    TRY(advance());
    warn(AuditCode::UnknownSection, section_tag, "section " + name + " is not kept");
    if (solids > 0)
        warn(AuditCode::LostSolidGeometry, section_tag,
            std::to_string(solids) + " solids, regions, bodies or surfaces keep their ACIS geometry in section " + name
                + ", which an R2000 file cannot hold; they are saved without it");
    return {};
}

base::ErrorOr<void> DrawingLoader::read_section(std::string_view name)
{
    if (name == "HEADER")
        return read_header();
    // Only once the file has shown itself a drawing, by a header or a first section of records,
    // is memory set aside from its size.
    if (!m_objects_reserved) {
        m_objects_reserved = true;
        m_database->reserve_objects(m_bytes.size() / bytes_per_object_guess);
    }
    if (name == "CLASSES")
        return read_classes();
    if (name == "TABLES")
        return read_tables();
    if (name == "BLOCKS")
        return read_blocks();
    if (name == "ENTITIES")
        return read_entities();
    return read_objects();
}

base::Error DrawingLoader::overlong_value(Tag const& tag) const
{
    // An ASCII file points at the value's own line, the one after its group code.
    bool const binary = m_reader.is_binary();
    return read_error(m_reader.file(), binary ? PositionKind::ByteOffset : PositionKind::Line, binary ? tag.position : tag.position + 1,
        "the value is longer than " + std::to_string(max_characters_for(tag.code)) + " characters");
}

std::string DrawingLoader::text(Tag const& tag)
{
    ValueType const type = value_type(tag.code);
    if (type == ValueType::Text) {
        std::string decoded;
        std::size_t const kept = m_code_page.decode(tag.text, decoded);
        if (kept > 0 && m_kept_bytes == 0)
            m_first_kept_byte = tag;
        m_kept_bytes += kept;
        if (!m_code_page.is_utf8() && base::has_unicode_escape(decoded))
            decoded = base::decode_unicode_escapes(decoded);
        if (!fits_value_limit(tag.code, decoded) && !m_first_overlong_value)
            m_first_overlong_value = tag;
        return decoded;
    }
    if (type == ValueType::Binary || !m_reader.is_binary())
        return std::string(base::without_outer_blanks(tag.text));
    char digits[32];
    auto const result = type == ValueType::Real ? std::to_chars(digits, digits + sizeof digits, tag.real)
                                                : std::to_chars(digits, digits + sizeof digits, tag.integer);
    return std::string(digits, result.ptr);
}

base::ErrorOr<int> DrawingLoader::integer(Tag const& tag)
{
    std::int64_t const value = TRY(m_reader.integer(tag));
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return m_reader.error_at(tag, "the value of group code " + std::to_string(tag.code) + " is out of range");
    return static_cast<int>(value);
}

base::ErrorOr<db::Handle> DrawingLoader::handle(Tag const& tag)
{
    if (auto handle = db::Handle::from_hex(base::without_outer_blanks(tag.text)))
        return *handle;
    return m_reader.error_at(tag, "the value of group code " + std::to_string(tag.code) + " is not a handle: \"" + std::string(tag.text) + "\"");
}

base::ErrorOr<base::Point3> DrawingLoader::point(std::span<Tag const> tags, std::size_t& index)
{
    int const x_code = tags[index].code;
    base::Point3 point { TRY(real(tags[index])), 0, 0 };
    if (index + 1 < tags.size() && tags[index + 1].code == x_code + 10) {
        point.y = TRY(real(tags[++index]));
        if (index + 1 < tags.size() && tags[index + 1].code == x_code + 20)
            point.z = TRY(real(tags[++index]));
    }
    return point;
}

db::Tags DrawingLoader::tags_as_text(std::span<Tag const> tags)
{
    db::Tags converted;
    converted.reserve(tags.size());
    for (Tag const& tag : tags)
        converted.push_back({ tag.code, text(tag) });
    return converted;
}

base::ErrorOr<CommonPart> DrawingLoader::split_common(Record const& record, int handle_code)
{
    CommonPart common;
    std::span<Tag const> tags = record.tags;
    // Extended data runs from the first 1001 to the end of the record.
    std::size_t xdata_start = tags.size();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].code == xdata_start_code) {
            xdata_start = i;
            break;
        }
    }
    auto extras = [&]() -> db::Extras& {
        if (!common.extras)
            common.extras = std::make_unique<db::Extras>();
        return *common.extras;
    };
    // The writer registers each application that extended data names, and a table record needs a name.
    for (Tag const& tag : tags.subspan(xdata_start))
        if (tag.code == xdata_start_code && tag.text.empty())
            return m_reader.error_at(tag, "extended data without the name of its application (an empty group 1001)");
    if (xdata_start < tags.size())
        extras().xdata = tags_as_text(tags.subspan(xdata_start));
    tags = tags.subspan(0, xdata_start);

    // Handle, application groups and owner come before the first subclass marker; the body keeps
    // everything else (a TABLE's name, all of an R12 record) in file order.
    // Most records give their common tags first; their body is then a plain view of the rest,
    // and only the others (a TABLE's name before its handle) are copied.
    m_body.clear();
    bool before_marker = true;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        Tag const& tag = tags[i];
        before_marker = before_marker && tag.code != subclass_marker_code;
        if (before_marker && tag.code == handle_code && !common.handle) {
            common.handle = TRY(handle(tag));
            continue;
        }
        if (before_marker && tag.code == owner_code && !common.owner) {
            common.owner = TRY(handle(tag));
            continue;
        }
        if (before_marker && tag.code == application_group_code && tag.text.starts_with('{')) {
            std::size_t close = i + 1;
            while (close < tags.size() && !(tags[close].code == application_group_code && tags[close].text == "}"))
                ++close;
            if (close == tags.size())
                return m_reader.error_at(tag, "application group " + std::string(tag.text) + " has no closing 102 \"}\"");
            std::span<Tag const> const inside = tags.subspan(i + 1, close - i - 1);
            if (tag.text == reactors_group) {
                for (Tag const& reactor : inside)
                    common.reactors.push_back(TRY(handle(reactor)));
            } else if (tag.text == extension_dictionary_group && !inside.empty()) {
                extras().extension_dictionary = TRY(handle(inside.front()));
            } else {
                extras().app_data.push_back(tags_as_text(tags.subspan(i, close - i + 1)));
            }
            i = close;
            continue;
        }
        if (!before_marker && m_body.empty()) {
            common.body = tags.subspan(i);
            return common;
        }
        m_body.push_back(tag);
    }
    common.body = m_body;
    return common;
}

db::Handle DrawingLoader::handle_or_new(db::Handle handle)
{
    return handle ? handle : database_for_new_objects().handle_seed();
}

db::Database& DrawingLoader::database_for_new_objects()
{
    if (m_file_handles_reserved)
        return *m_database;
    m_file_handles_reserved = true;
    // A second pass over the tags, made only for files that lack something: malformed tags
    // stop it quietly, since the main pass reports them where it meets them.
    TagReader scan(m_bytes, m_reader.file());
    Tag tag;
    while (true) {
        auto more = scan.next(tag);
        if (more.is_error() || !more.value())
            break;
        if (tag.code != 5 && tag.code != 105)
            continue;
        if (auto file_handle = db::Handle::from_hex(base::without_outer_blanks(tag.text)))
            m_database->raise_handle_seed(db::Handle { file_handle->value + 1 });
    }
    return *m_database;
}

base::ErrorOr<db::Object*> DrawingLoader::adopt(Tag const& where, db::Handle handle, db::Handle owner, db::ObjectPtr<> object)
{
    m_highest_file_handle = std::max(m_highest_file_handle, handle);
    auto adopted = m_database->adopt(handle_or_new(handle), owner, std::move(object));
    // A drawing that a second program appended to may number its objects again from 1: each
    // later object of a taken handle gets a new one above every handle of the file, so none is lost.
    if (adopted.is_error() && object && m_database->has_handle(handle)) {
        warn(AuditCode::DuplicateHandle, where, "an object has a handle that an object before it has; it gets a new handle");
        adopted = m_database->adopt(database_for_new_objects().handle_seed(), owner, std::move(object));
    }
    if (adopted.is_error())
        return m_reader.error_at(where, adopted.error().message());
    return adopted.release_value();
}

base::ErrorOr<db::Object*> DrawingLoader::adopt(Tag const& where, CommonPart& common, db::Handle owner, db::ObjectPtr<> object)
{
    db::Object* const adopted = TRY(adopt(where, common.handle, owner, std::move(object)));
    hand_over(where, common, *adopted);
    return adopted;
}

void DrawingLoader::hand_over(Tag const& where, CommonPart& common, db::Object& object)
{
    if (!common.reactors.empty() || (common.extras && common.extras->extension_dictionary)) {
        m_with_references.push_back({ &object, where.position, static_cast<std::uint32_t>(common.reactors.size()) });
        m_pending_reactors.insert(m_pending_reactors.end(), common.reactors.begin(), common.reactors.end());
        common.reactors.clear();
    }
    if (!common.extras)
        return;
    object.extras_for_update() = std::move(*common.extras);
    common.extras.reset();
}

void Leftovers::marker(Tag const& tag)
{
    if (m_keep_every_marker)
        m_tags.push_back({ tag.code, m_loader.text(tag) });
    else
        m_pending_marker = &tag;
}

void Leftovers::keep(Tag const& tag)
{
    if (m_pending_marker) {
        m_tags.push_back({ m_pending_marker->code, m_loader.text(*m_pending_marker) });
        m_pending_marker = nullptr;
    }
    m_tags.push_back({ tag.code, m_loader.text(tag) });
}

void Leftovers::store(CommonPart& common)
{
    if (m_tags.empty())
        return;
    if (!common.extras)
        common.extras = std::make_unique<db::Extras>();
    common.extras->unmodelled = std::move(m_tags);
}

db::SymbolTable& DrawingLoader::table(db::TableKind kind)
{
    if (db::SymbolTable* existing = m_database->table(kind))
        return *existing;
    auto adopted = m_database->adopt(database_for_new_objects().handle_seed(), {}, db::SymbolTable::make(kind));
    VERIFY(!adopted.is_error());
    return static_cast<db::SymbolTable&>(*adopted.value());
}

db::BlockRecord& DrawingLoader::layout_block(bool paper)
{
    auto& blocks = static_cast<db::BlockTable&>(table(db::TableKind::BlockRecord));
    std::string_view const name = paper ? db::paper_space_name : db::model_space_name;
    if (db::BlockRecord* existing = blocks.find(name))
        return *existing;
    auto added = database_for_new_objects().add_record(blocks, std::make_unique<db::BlockRecord>(std::string(name)));
    VERIFY(!added.is_error());
    return *added.value();
}

}
