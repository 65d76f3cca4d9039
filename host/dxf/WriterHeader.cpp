// The HEADER and CLASSES sections: the variables the host models, those it keeps, and the classes R2000 needs.
#include "host/base/AsciiCase.h"
#include "host/dxf/WriterSections.h"

#include <algorithm>
#include <array>

namespace dxf {

namespace {

// Variables written from the database or fixed by the format; a kept copy of them is not written again.
constexpr std::array written_variables = {
    std::string_view("$ACADVER"), std::string_view("$ACADMAINTVER"), std::string_view("$DWGCODEPAGE"),
    std::string_view("$EXTMIN"), std::string_view("$EXTMAX"), std::string_view("$CLAYER"),
    std::string_view("$TEXTSTYLE"), std::string_view("$LUPREC"), std::string_view("$DIMZIN"),
    std::string_view("$INSUNITS"), std::string_view("$MEASUREMENT"), std::string_view("$UCSNAME"),
    std::string_view("$UCSORG"), std::string_view("$UCSXDIR"), std::string_view("$UCSYDIR"),
    std::string_view("$HANDSEED"),
};

// Names are compared without regard to ASCII case, so a kept "$acadver" also counts as written.
// The list above has to match the variables write_header_section puts out itself: one written
// there but not listed here would appear twice whenever the drawing kept a copy of it.
bool is_written_variable(std::string_view name)
{
    return std::any_of(written_variables.begin(), written_variables.end(),
        [&](std::string_view written) { return base::equals_ignoring_ascii_case(written, name); });
}

// dxf_name goes out as group 1 and is also what a kept record is compared with; class_name goes
// out as group 2.
struct ClassRecord {
    std::string_view dxf_name;
    std::string_view class_name;
};

// The classes of the objects every R2000 drawing holds.
constexpr ClassRecord standard_classes[] = {
    { "ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault" },
    { "ACDBPLACEHOLDER", "AcDbPlaceHolder" },
    { "LAYOUT", "AcDbLayout" },
};

}

Section::Section(TagWriter& tags, std::string_view name)
    : m_tags(tags)
{
    m_tags.text(0, "SECTION");
    m_tags.text(2, name);
}

// The section ends when the object leaves its scope, so a Section is declared before the first tag
// of its content and must outlive the last one.
Section::~Section() { m_tags.text(0, "ENDSEC"); }

void write_header_section(WriterContext& context)
{
    TagWriter& tags = context.tags;
    db::Header const& header = context.database.header();
    Section const section(tags, "HEADER");
    auto const variable = [&](std::string_view name) { tags.text(9, name); };

    variable("$ACADVER");
    tags.text(1, "AC1015");
    variable("$ACADMAINTVER");
    tags.integer(70, 6);
    variable("$DWGCODEPAGE");
    tags.text(3, written_code_page);
    variable("$EXTMIN");
    tags.point(10, header.extents_min);
    variable("$EXTMAX");
    tags.point(10, header.extents_max);
    variable("$CLAYER");
    tags.text(8, context.database.current_layer().name());
    variable("$TEXTSTYLE");
    tags.text(7, context.database.current_text_style().name());
    variable("$LUPREC");
    tags.integer(70, header.linear_precision);
    variable("$DIMZIN");
    tags.integer(70, header.dimension_zero_suppression);
    variable("$INSUNITS");
    tags.integer(70, header.insertion_units);
    variable("$MEASUREMENT");
    tags.integer(70, header.measurement);
    variable("$UCSNAME");
    tags.text(2, header.ucs.name);
    variable("$UCSORG");
    tags.point(10, header.ucs.frame.origin);
    variable("$UCSXDIR");
    tags.point(10, header.ucs.frame.x_axis);
    variable("$UCSYDIR");
    tags.point(10, header.ucs.frame.y_axis);

    // Kept variables follow the modelled ones. A kept $LUPREC is skipped because
    // header.linear_precision has already gone out under that name, and a second copy could bring
    // back an outdated value.
    for (auto const& kept : header.others) {
        if (is_written_variable(kept.name))
            continue;
        variable(kept.name);
        write_tags(tags, kept.tags);
    }

    // The seed comes from the plan, not from the database, because the plan takes handles of its
    // own for what it adds. With a database seed of 100 (hex) and three added objects, those get
    // 100 to 102 and 103 is written here.
    variable("$HANDSEED");
    tags.handle(5, context.plan.handle_seed().value);
}

void write_classes_section(WriterContext& context, std::span<db::Tags const> kept)
{
    TagWriter& tags = context.tags;
    Section const section(tags, "CLASSES");
    for (auto const& record : standard_classes) {
        tags.text(0, "CLASS");
        tags.text(1, record.dxf_name);
        tags.text(2, record.class_name);
        tags.text(3, "ObjectDBX Classes");
        tags.integer(90, 0);
        tags.integer(280, 0);
        tags.integer(281, 0);
    }
    // A kept class is dropped when its first group 1 names one of the standard classes, in any
    // case: a kept "LAYOUT" record is skipped since that class has just been written. A record
    // with no group 1 matches none of them and is written as it was kept.
    for (auto const& record : kept) {
        auto const name = std::find_if(record.begin(), record.end(), [](db::Tag const& tag) { return tag.code == 1; });
        bool const is_standard = name != record.end() && std::any_of(std::begin(standard_classes), std::end(standard_classes),
            [&](ClassRecord const& standard) { return base::equals_ignoring_ascii_case(standard.dxf_name, name->value); });
        if (is_standard)
            continue;
        tags.text(0, "CLASS");
        write_tags(tags, record);
    }
}

}
