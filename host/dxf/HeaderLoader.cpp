// The HEADER and CLASSES sections: release, code page, handle seed and the variables the host models.
#include "host/dxf/DrawingLoader.h"

namespace dxf {

namespace {

// Reads the HEADER section as a flat list of tags, cuts it into variables and goes through them
// twice: the first pass settles the release and the code page, the second stores the values.
// Variables the host models land in the database's header, the others are kept there as text. The
// current layer and text style are held by name only, because their tables are needed to look them
// up; finish_header does that and has to run once those tables and the handles of the file are
// read. Records of the CLASSES section are kept as text and not interpreted.
constexpr int variable_name_code = 9;

// The last release without handles, subclasses and block records (R12).
constexpr std::string_view last_r12_release = "AC1009";
// The release from which strings are UTF-8 whatever $DWGCODEPAGE says (R2007).
constexpr std::string_view first_utf8_release = "AC1021";

}

base::ErrorOr<void> DrawingLoader::read_header()
{
    // All of the header is read before any of it is applied: $DWGCODEPAGE decides how the strings
    // before it decode too.
    std::vector<Tag> tags;
    // Group 0 never belongs to a variable, so the first one ends the section; it must then be
    // ENDSEC.
    while (!m_at_end && m_tag.code != 0) {
        tags.push_back(m_tag);
        TRY(advance());
    }
    if (!at(0, "ENDSEC"))
        return error_here("the HEADER section ends without 0 ENDSEC");
    TRY(advance());

    // A variable is its group 9 and everything up to the next one. With 9 $EXTMIN, 10, 20, 30, 9
    // $CLAYER, 8 the first round has i = 0 and end = 4 and passes tags 1 to 3; the second starts
    // at 4 and passes tag 5. Both passes below share this walk.
    auto for_each_variable = [&](auto on_variable) -> base::ErrorOr<void> {
        std::size_t i = 0;
        while (i < tags.size()) {
            // Only the first tag of the section can fail here: afterwards i is set to end, which
            // is a group 9 or the end of the list.
            if (tags[i].code != variable_name_code)
                return m_reader.error_at(tags[i], "expected a header variable name (group 9), found group " + std::to_string(tags[i].code));
            std::size_t end = i + 1;
            while (end < tags.size() && tags[end].code != variable_name_code)
                ++end;
            TRY(on_variable(tags[i], std::span<Tag const>(tags).subspan(i + 1, end - i - 1)));
            i = end;
        }
        return {};
    };
    Tag code_page_tag;
    std::string code_page_name;
    TRY(for_each_variable([&](Tag const& name, std::span<Tag const> values) -> base::ErrorOr<void> {
        // A name directly followed by another name has no front(); the second pass deals with it.
        if (values.empty())
            return {};
        if (name.text == "$ACADVER")
            m_version = std::string(values.front().text);
        else if (name.text == "$DWGCODEPAGE") {
            // The tag is kept beside the name so that a warning about an unknown code page can
            // point at it.
            code_page_tag = values.front();
            code_page_name = std::string(values.front().text);
        }
        return {};
    }));
    // Release names compare as strings because they share one form, "AC" and four digits: "AC1015"
    // sorts after "AC1009" and is not R12. An empty version sorts first and so counts as R12.
    m_is_r12 = m_version <= last_r12_release;
    // This has to be settled before the second pass, which decodes strings. From AC1021 on the
    // code page name is not looked at, so an unknown one gives no warning there.
    if (m_version >= first_utf8_release)
        m_code_page = base::CodePage::utf8();
    else if (!code_page_name.empty())
        choose_code_page(code_page_tag, code_page_name);
    return for_each_variable([&](Tag const& name, std::span<Tag const> values) { return apply_header_variable(name.text, values); });
}

// An unknown name is no error: m_code_page stays as it was and the load goes on with a warning.
void DrawingLoader::choose_code_page(Tag const& where, std::string_view code_page_name)
{
    auto code_page = base::CodePage::create(code_page_name);
    if (!code_page.is_error()) {
        m_code_page = code_page.release_value();
        return;
    }
    warn(AuditCode::UnknownCodePage, where, "code page \"" + std::string(code_page_name) + "\" is unknown; the drawing is read as " + std::string(default_code_page));
}

base::ErrorOr<void> DrawingLoader::apply_header_variable(std::string_view name, std::span<Tag const> values)
{
    db::Header& header = m_database->header();
    // point() takes its coordinates from an index it is given; these variables hold a single
    // point, so each call starts at 0 and drops the index afterwards.
    auto first_point = [&]() -> base::ErrorOr<base::Point3> {
        std::size_t index = 0;
        return point(values, index);
    };
    // The first pass has used these two up; without this return they would end up in
    // header.others.
    if (name == "$ACADVER" || name == "$DWGCODEPAGE")
        return {};
    // A variable without a value keeps its name in the header, even one the host models, and the
    // front() below needs at least one tag.
    if (values.empty()) {
        header.others.push_back({ std::string(name), {} });
        return {};
    }
    Tag const& value = values.front();
    if (name == "$HANDSEED") {
        m_handle_seed = TRY(handle(value));
        // The seed as the file gave it is remembered with its tag, since finish_header compares it
        // with the highest handle found.
        m_handle_seed_tag = value;
        // Objects without handles (R12) take new ones from here, above every handle of the file.
        m_database->raise_handle_seed(m_handle_seed);
    } else if (name == "$CLAYER") {
        m_current_layer_name = text(value);
    } else if (name == "$TEXTSTYLE") {
        m_current_text_style_name = text(value);
    } else if (name == "$LUPREC") {
        header.linear_precision = TRY(integer(value));
    } else if (name == "$DIMZIN") {
        header.dimension_zero_suppression = TRY(integer(value));
    } else if (name == "$INSUNITS") {
        header.insertion_units = TRY(integer(value));
    } else if (name == "$MEASUREMENT") {
        header.measurement = TRY(integer(value));
    } else if (name == "$EXTMIN") {
        header.extents_min = TRY(first_point());
    } else if (name == "$EXTMAX") {
        header.extents_max = TRY(first_point());
    } else if (name == "$UCSNAME") {
        header.ucs.name = text(value);
    } else if (name == "$UCSORG") {
        header.ucs.frame.origin = TRY(first_point());
    } else if (name == "$UCSXDIR") {
        // The file gives a direction as a point; subtracting the origin turns it into a vector
        // with the same three numbers.
        header.ucs.frame.x_axis = TRY(first_point()) - base::Point3 {};
    } else if (name == "$UCSYDIR") {
        header.ucs.frame.y_axis = TRY(first_point()) - base::Point3 {};
    } else {
        header.others.push_back({ std::string(name), tags_as_text(values) });
    }
    return {};
}

// Needs the layer and style tables complete and m_highest_file_handle final. A name that is not
// found leaves the database's current layer or style as it was, without a warning.
void DrawingLoader::finish_header()
{
    if (!m_current_layer_name.empty()) {
        if (auto* layers = m_database->table(db::TableKind::Layer)) {
            auto* layer = static_cast<db::LayerTable*>(layers)->find(m_current_layer_name);
            if (layer && !layer->is_frozen())
                m_database->adopt_current_layer(*layer);
        }
    }
    if (!m_current_text_style_name.empty()) {
        if (auto* styles = m_database->table(db::TableKind::TextStyle)) {
            if (auto* style = static_cast<db::TextStyleTable*>(styles)->find(m_current_text_style_name))
                m_database->set_current_text_style(*style);
        }
    }
    // The seed should be a handle still free: with a highest handle of 2F a seed of 2F is warned
    // about, one of 30 is not. A seed of zero, as when the file names none, is not compared.
    if (m_handle_seed && m_highest_file_handle >= m_handle_seed)
        warn(AuditCode::HandleSeedTooLow, m_handle_seed_tag,
            "$HANDSEED " + m_handle_seed.to_hex() + " is not above every handle in use; raised to " + m_database->handle_seed().to_hex());
}

// Keeps the class records in file order; a record of any other type ends the load with an error at
// its head.
base::ErrorOr<void> DrawingLoader::read_classes()
{
    return for_each_record("CLASSES", [&](Record const& record) -> base::ErrorOr<void> {
        if (record.type() != "CLASS")
            return m_reader.error_at(record.head, "expected 0 CLASS in the CLASSES section, found \"" + std::string(record.type()) + "\"");
        m_classes.push_back(tags_as_text(record.tags));
        return {};
    });
}

}
