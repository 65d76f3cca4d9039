// The head and tail every object shares, and the placement of kept tags by subclass.
#include "host/dxf/ObjectWriter.h"

#include <algorithm>

namespace dxf {

namespace {

// Writes the parts common to all objects and weaves the tags kept from reading back in between
// those the caller writes. The constructor cuts the kept tags at their subclass markers into
// leading tags and parts. A caller goes through start, identity, one subclass call per marker with
// its own tags after it, and at last finish. Each subclass call first writes the kept tags of the
// part before, so they follow the modelled tags of their own subclass. Codes named to derive are
// held back, because the caller supplies them itself.
constexpr int subclass_marker_code = 100;
// DXF writes degrees; 15 digits keep every value a file gave and drop the noise of the conversion.
constexpr int angle_digits = 15;

// DXF groups of a pointer to another object: soft and hard pointers and owners.
bool is_pointer_code(int code) { return code >= 330 && code <= 369; }

}

void write_tags(TagWriter& tags, std::span<db::Tag const> list)
{
    for (auto const& tag : list)
        tags.text(tag.code, tag.value);
}

void write_degrees(TagWriter& tags, int code, double radians)
{
    tags.real(code, radians * (180 / base::pi), angle_digits);
}

// With the kept codes 40, 100, 70, 100, 1 the leading tags end at 1 and the parts are 1 to 3 and 3
// to 5. A part runs to the end of the list until the next marker cuts it short; without any marker
// all tags are leading.
ObjectWriter::ObjectWriter(WriterContext& context, db::Extras const* extras)
    : m_context(context)
    , m_extras(extras)
{
    if (!extras)
        return;
    m_unmodelled = extras->unmodelled;
    m_leading_end = m_unmodelled.size();
    for (std::size_t i = 0; i < m_unmodelled.size(); ++i) {
        if (m_unmodelled[i].code != subclass_marker_code)
            continue;
        if (m_parts.empty())
            m_leading_end = i;
        else
            m_parts.back().end = i;
        m_parts.push_back({ i, m_unmodelled.size() });
    }
}

void ObjectWriter::start(std::string_view type) { tags().text(0, type); }

// The owner is left out when it is a reactor as well, since identity writes that link itself.
bool ObjectWriter::writes_kept_reactor(db::Handle reactor, Identity const& identity) const
{
    return m_context.database.find(reactor) && !(identity.owner_is_reactor && reactor == identity.owner);
}

// Must count by the same conditions as identity writes, or the file would get an empty reactor
// group or lose one.
std::size_t ObjectWriter::live_reactor_count(Identity const& identity) const
{
    std::size_t count = (identity.owner_is_reactor && identity.owner ? 1 : 0) + identity.groups.size();
    if (m_extras)
        count += static_cast<std::size_t>(std::count_if(m_extras->reactors.begin(), m_extras->reactors.end(),
            [&](db::Handle reactor) { return writes_kept_reactor(reactor, identity); }));
    return count;
}

// The order matters: a 330 inside the braces is a reactor, while the one after all the groups is
// the owner.
void ObjectWriter::identity(Identity const& identity)
{
    TagWriter& out = tags();
    out.handle(identity.handle_code, identity.handle.value);
    // Links to objects the file does not hold (erased since they were read) are dropped.
    if (live_reactor_count(identity) > 0) {
        out.text(102, "{ACAD_REACTORS");
        if (identity.owner_is_reactor && identity.owner)
            out.handle(330, identity.owner.value);
        for (auto const& [member, group] : identity.groups)
            out.handle(330, group.value);
        if (m_extras) {
            for (db::Handle reactor : m_extras->reactors)
                if (writes_kept_reactor(reactor, identity))
                    out.handle(330, reactor.value);
        }
        out.text(102, "}");
    }
    if (m_extras && m_context.database.find(m_extras->extension_dictionary)) {
        out.text(102, "{ACAD_XDICTIONARY");
        out.handle(360, m_extras->extension_dictionary.value);
        out.text(102, "}");
    }
    if (m_extras) {
        for (auto const& group : m_extras->app_data)
            write_tags(out, group);
    }
    out.handle(330, identity.owner.value);
}

// Each part is claimed once, so a marker that occurs twice takes its parts in file order. A marker
// with no kept part leaves nothing to add.
void ObjectWriter::subclass(std::string_view marker)
{
    write_current_part();
    tags().text(subclass_marker_code, marker);
    auto const part = std::find_if(m_parts.begin(), m_parts.end(), [&](Part const& p) {
        return !p.written && m_unmodelled[p.marker].value == marker;
    });
    m_current = part == m_parts.end() ? npos : static_cast<std::size_t>(part - m_parts.begin());
    if (m_current != npos)
        m_parts[m_current].written = true;
}

// Has to come before the kept tags of that code are written, as it cannot take back what is
// already out. The array has a fixed size, and exceeding it stops the program.
void ObjectWriter::derive(int code)
{
    VERIFY(m_derived_count < m_derived_codes.size());
    m_derived_codes[m_derived_count++] = code;
}

// Only the first m_derived_count slots are in use; searching them all could match a code nobody
// derived.
bool ObjectWriter::is_derived(int code) const
{
    return std::find(m_derived_codes.begin(), m_derived_codes.begin() + static_cast<std::ptrdiff_t>(m_derived_count), code)
        != m_derived_codes.begin() + static_cast<std::ptrdiff_t>(m_derived_count);
}

// Looks through the leading tags first and then the part opened last by subclass, so a leading tag
// wins. Parts not open at the moment are not searched.
std::optional<std::string_view> ObjectWriter::kept_value(int code) const
{
    auto const find = [&](std::size_t first, std::size_t last) -> std::optional<std::string_view> {
        for (std::size_t i = first; i < last; ++i)
            if (m_unmodelled[i].code == code)
                return m_unmodelled[i].value;
        return std::nullopt;
    };
    if (auto const leading = find(0, m_leading_end))
        return leading;
    if (m_current == npos)
        return std::nullopt;
    return find(m_parts[m_current].marker + 1, m_parts[m_current].end);
}

// Splits the leading tags in two. With 40, 41 and 72 kept and 72 in later_codes, 40 and 41 go out
// now, and 72 waits for write_leading_left or, failing that, finish.
void ObjectWriter::write_leading_except(std::span<int const> later_codes)
{
    auto const is_later = [&](int code) { return std::find(later_codes.begin(), later_codes.end(), code) != later_codes.end(); };
    for (std::size_t i = 0; i < m_leading_end; ++i)
        if (!is_later(m_unmodelled[i].code) && !is_derived(m_unmodelled[i].code))
            write_kept(m_unmodelled[i]);
    m_leading_left = later_codes;
    m_leading_split = true;
}

void ObjectWriter::write_leading_left()
{
    VERIFY(m_leading_split);
    auto const is_left = [&](int code) { return std::find(m_leading_left.begin(), m_leading_left.end(), code) != m_leading_left.end(); };
    for (std::size_t i = 0; i < m_leading_end; ++i)
        if (is_left(m_unmodelled[i].code) && !is_derived(m_unmodelled[i].code))
            write_kept(m_unmodelled[i]);
    // An empty list, with m_leading_split still set, tells finish that no leading tag is left to
    // write.
    m_leading_left = {};
}

void ObjectWriter::write_kept(db::Tag const& tag)
{
    // An object erased since the file was read is not written: a kept pointer to it becomes null.
    if (is_pointer_code(tag.code)) {
        auto const handle = db::Handle::from_hex(tag.value);
        db::Object const* const target = handle ? m_context.database.find_including_erased(*handle) : nullptr;
        // Only a target known to be erased is replaced by 0. A handle that does not parse or names
        // nothing in the database is written as it was read.
        if (target && target->is_erased()) {
            tags().handle(tag.code, 0);
            return;
        }
    }
    tags().text(tag.code, tag.value);
}

void ObjectWriter::write_current_part()
{
    if (m_current != npos)
        write_range(m_parts[m_current].marker + 1, m_parts[m_current].end);
    // Closing the part keeps the next subclass call or finish from writing it again.
    m_current = npos;
}

void ObjectWriter::write_range(std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i < last; ++i)
        if (!is_derived(m_unmodelled[i].code))
            write_kept(m_unmodelled[i]);
}

// Must be the last call for an object: it writes what no earlier call has, and extended data has
// to end the object.
void ObjectWriter::finish()
{
    write_current_part();
    for (std::size_t i = 0; i < m_leading_end; ++i) {
        int const code = m_unmodelled[i].code;
        // Without a split none of the leading tags is out yet, so all are due here.
        bool const left = !m_leading_split || std::find(m_leading_left.begin(), m_leading_left.end(), code) != m_leading_left.end();
        if (left && !is_derived(code))
            write_kept(m_unmodelled[i]);
    }
    for (Part& part : m_parts) {
        // A subclass the caller never opened is written whole, starting at its marker, whereas a
        // claimed part starts one tag later because subclass has written the marker.
        if (!part.written)
            write_range(part.marker, part.end);
        part.written = true;
    }
    // Replacement data takes the place of the kept data entirely; an empty replacement writes
    // none.
    if (m_replaced_xdata)
        write_tags(tags(), *m_replaced_xdata);
    else if (m_extras)
        write_tags(tags(), m_extras->xdata);
}

}
