// Writes one object's tags: its head, its subclasses with the tags the database kept unmodelled, its extended data.
#pragma once

#include "host/base/ProgressMeter.h"
#include "host/db/Database.h"
#include "host/dxf/TagWriter.h"
#include "host/dxf/WriterPlan.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace dxf {

// What every section writer shares during one save.
struct WriterContext {
    TagWriter& tags;
    db::Database const& database;
    WriterPlan const& plan;
    // Steps once for every entity written, in blocks and layouts alike.
    base::ProgressTask& progress;
};

// Writes db::Tags as they were read: strings in UTF-8 go through the code page, the rest is ASCII.
void write_tags(TagWriter& tags, std::span<db::Tag const> list);

// Radians as the degrees DXF stores.
void write_degrees(TagWriter& tags, int code, double radians);

// Tags kept unmodelled are split where the file had subclass markers (DXF 100), so each part goes
// back into its own subclass: a part whose marker the writer also writes with it, those before any
// marker (files of R12, which has no subclasses) with the last subclass written, and parts of other
// subclasses after all of them. Use: start, identity, then subclass by subclass, then finish.
class ObjectWriter {
public:
    // extras may be null: a standard object the writer adds, or an object that keeps nothing.
    ObjectWriter(WriterContext& context, db::Extras const* extras);

    TagWriter& tags() { return m_context.tags; }

    void start(std::string_view type);

    struct Identity {
        db::Handle handle;
        // Null writes "330 0": tables and the named-object dictionary.
        db::Handle owner;
        // DIMSTYLE records put their handle in 105.
        int handle_code { 5 };
        // Non-graphical objects list their owner among their reactors.
        bool owner_is_reactor { false };
        // Members of groups carry a reactor to each group.
        std::span<std::pair<db::Handle, db::Handle> const> groups {};
    };
    // Handle, reactors, extension dictionary, application data and owner.
    void identity(Identity const& identity);

    // Writes the kept tags of the subclass before, then the marker of the next.
    void subclass(std::string_view marker);
    // Whether the kept tags came with subclass markers (files of R12 have none).
    bool kept_subclasses() const { return !m_parts.empty(); }
    // Writes the tags kept before any marker whose codes are not among later_codes; those are
    // left for the last subclass, as R12 types whose tags a later release splits in two need.
    void write_leading_except(std::span<int const> later_codes);
    // Writes the leading tags left by write_leading_except now, in the subclass being written,
    // where a type's last subclass must stay empty (a rotated dimension's).
    void write_leading_left();
    // Kept tags of this code are dropped: the writer derives the value itself.
    void derive(int code);
    // The first kept value of the code in the current subclass or before any marker.
    std::optional<std::string_view> kept_value(int code) const;

    // Extended data to write instead of the kept, where the writer moved part of it into groups.
    void replace_xdata(db::Tags xdata) { m_replaced_xdata = std::move(xdata); }

    // The last subclass's kept tags, the parts of unwritten subclasses, and the extended data.
    void finish();

private:
    struct Part {
        std::size_t marker;
        std::size_t end;
        bool written { false };
    };

    void write_kept(db::Tag const& tag);
    void write_current_part();
    void write_range(std::size_t first, std::size_t last);
    bool is_derived(int code) const;
    // Kept reactors to objects the file does not hold (erased since they were read) are dropped.
    bool writes_kept_reactor(db::Handle reactor, Identity const& identity) const;
    std::size_t live_reactor_count(Identity const& identity) const;

    WriterContext& m_context;
    db::Extras const* m_extras;
    std::span<db::Tag const> m_unmodelled;
    std::vector<Part> m_parts;
    std::size_t m_leading_end { 0 };
    // The part of the subclass being written; npos when it kept nothing.
    std::size_t m_current { npos };
    // Set by write_leading_except: only these codes of the leading tags remain to be written.
    std::span<int const> m_leading_left;
    bool m_leading_split { false };
    std::array<int, 4> m_derived_codes {};
    std::size_t m_derived_count { 0 };
    std::optional<db::Tags> m_replaced_xdata;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

}
