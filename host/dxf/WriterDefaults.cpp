// The contents of the records and objects a drawing lacked, as a new metric drawing has them.
#include "host/dxf/StandardNames.h"
#include "host/dxf/WriterSections.h"

#include <span>

namespace dxf {

namespace {

// One tag of a record, its value kept in the spelling it has in the file. Numbers go out through
// text() too, so "1.0e+20" or "1.414141414141414" is written exactly as it stands here, with no
// number formatting between.
struct DefaultTag {
    int code;
    std::string_view value;
};

// The viewport of a new metric drawing: an A3 sheet (420 x 297) in view, grid and snap at 10.
constexpr DefaultTag active_viewport[] = {
    { 10, "0.0" }, { 20, "0.0" }, { 11, "1.0" }, { 21, "1.0" }, { 12, "210.0" }, { 22, "148.5" },
    { 13, "0.0" }, { 23, "0.0" }, { 14, "10.0" }, { 24, "10.0" }, { 15, "10.0" }, { 25, "10.0" },
    { 16, "0.0" }, { 26, "0.0" }, { 36, "1.0" }, { 17, "0.0" }, { 27, "0.0" }, { 37, "0.0" },
    { 40, "297.0" }, { 41, "1.414141414141414" }, { 42, "50.0" }, { 43, "0.0" }, { 44, "0.0" },
    { 50, "0.0" }, { 51, "0.0" }, { 71, "0" }, { 72, "1000" }, { 73, "1" }, { 74, "3" }, { 75, "0" },
    { 76, "0" }, { 77, "0" }, { 78, "0" }, { 281, "0" }, { 65, "1" },
    { 110, "0.0" }, { 120, "0.0" }, { 130, "0.0" }, { 111, "1.0" }, { 121, "0.0" }, { 131, "0.0" },
    { 112, "0.0" }, { 122, "1.0" }, { 132, "0.0" }, { 79, "0" }, { 146, "0.0" },
};

// The metric dimension style (arrows and text 2.5 mm); its text style (340) follows.
constexpr DefaultTag standard_dimension_style[] = {
    { 3, "" }, { 4, "" }, { 40, "1.0" }, { 41, "2.5" }, { 42, "0.625" }, { 43, "3.75" }, { 44, "1.25" },
    { 73, "0" }, { 74, "0" }, { 77, "1" }, { 78, "8" }, { 140, "2.5" }, { 141, "2.5" },
    { 143, "0.03937007874016" }, { 147, "0.625" }, { 171, "3" }, { 172, "1" }, { 271, "2" }, { 272, "2" },
    { 274, "3" }, { 278, "44" }, { 283, "0" }, { 284, "8" },
};

// Page setup of a layout with no plotter: AcDbPlotSettings up to its flags (70), which follow.
constexpr DefaultTag layout_plot_settings[] = {
    { 1, "" }, { 2, "none_device" }, { 4, "" }, { 6, "" }, { 40, "0.0" }, { 41, "0.0" }, { 42, "0.0" },
    { 43, "0.0" }, { 44, "0.0" }, { 45, "0.0" }, { 46, "0.0" }, { 47, "0.0" }, { 48, "0.0" },
    { 49, "0.0" }, { 140, "0.0" }, { 141, "0.0" }, { 142, "1.0" }, { 143, "1.0" },
};

// The rest of AcDbPlotSettings after its flags. The page setup is split in two because 70 stands
// in its middle and is the one value that differs between the model and a paper layout.
constexpr DefaultTag layout_plot_settings_tail[] = {
    { 72, "1" }, { 73, "0" }, { 74, "5" }, { 7, "" }, { 75, "16" }, { 147, "1.0" }, { 148, "0.0" }, { 149, "0.0" },
};

// AcDbLayout of an A3 sheet with empty extents, up to its block record (330), which follows.
constexpr DefaultTag layout_geometry[] = {
    { 10, "0.0" }, { 20, "0.0" }, { 11, "420.0" }, { 21, "297.0" }, { 12, "0.0" }, { 22, "0.0" }, { 32, "0.0" },
    { 14, "1.0e+20" }, { 24, "1.0e+20" }, { 34, "1.0e+20" }, { 15, "-1.0e+20" }, { 25, "-1.0e+20" },
    { 35, "-1.0e+20" }, { 146, "0.0" }, { 13, "0.0" }, { 23, "0.0" }, { 33, "0.0" }, { 16, "1.0" },
    { 26, "0.0" }, { 36, "0.0" }, { 17, "0.0" }, { 27, "1.0" }, { 37, "0.0" }, { 76, "0" },
};

// Two lines half a unit either side of the centre, in the colour and linetype of the layer.
constexpr DefaultTag standard_mline_style[] = {
    { 70, "0" }, { 3, "" }, { 62, "256" }, { 51, "90.0" }, { 52, "90.0" }, { 71, "2" },
    { 49, "0.5" }, { 62, "256" }, { 6, "BYLAYER" }, { 49, "-0.5" }, { 62, "256" }, { 6, "BYLAYER" },
};

// Plot-settings flags (70) of the model layout and of a paper layout.
constexpr int model_layout_flags = 1712;
// 688 + 1024 = 1712: the two layouts differ in that single bit.
constexpr int paper_layout_flags = 688;

// Writes the tags in table order, which carries meaning: in the multiline style 71 says 2, and 49,
// 62 and 6 then come once for each of the two lines, so sorting or merging equal codes would break
// it.
void write_defaults(TagWriter& tags, std::span<DefaultTag const> defaults)
{
    for (auto const& tag : defaults)
        tags.text(tag.code, tag.value);
}

void write_entries(TagWriter& tags, StandardObject const& object)
{
    for (auto const& [name, value] : object.entries) {
        tags.text(3, name);
        tags.handle(350, value.value);
    }
}

void write_layout(ObjectWriter& out, StandardObject const& layout)
{
    TagWriter& tags = out.tags();
    // The name alone tells the layouts apart: the model layout gets flags 1712 and tab order 0,
    // any other 688 and 1.
    bool const is_model = layout.name == model_layout_name;
    out.subclass("AcDbPlotSettings");
    write_defaults(tags, layout_plot_settings);
    tags.integer(70, is_model ? model_layout_flags : paper_layout_flags);
    write_defaults(tags, layout_plot_settings_tail);
    out.subclass("AcDbLayout");
    tags.text(1, layout.name);
    // A second 70, which does not clash with the plot flags: a code's meaning depends on the
    // subclass marker before it, here AcDbLayout.
    tags.integer(70, 1);
    tags.integer(71, is_model ? 0 : 1);
    write_defaults(tags, layout_geometry);
    tags.handle(330, layout.block.value);
}

std::string_view type_name(StandardObjectKind kind)
{
    // Without a default case a compiler can warn when a new kind is missing here;
    // write_standard_object has the matching switch and needs the same case.
    switch (kind) {
    case StandardObjectKind::Dictionary:
        return "DICTIONARY";
    case StandardObjectKind::PlotStyleDictionary:
        return "ACDBDICTIONARYWDFLT";
    case StandardObjectKind::Placeholder:
        return "ACDBPLACEHOLDER";
    case StandardObjectKind::Layout:
        return "LAYOUT";
    case StandardObjectKind::MlineStyle:
        return "MLINESTYLE";
    }
    VERIFY_NOT_REACHED();
}

}

void write_standard_object(WriterContext& context, StandardObject const& object)
{
    // Nothing was loaded for this object, so there are no extras to pass on.
    ObjectWriter out(context, nullptr);
    out.start(type_name(object.kind));
    out.identity({ .handle = object.handle, .owner = object.owner, .owner_is_reactor = true });
    TagWriter& tags = out.tags();
    switch (object.kind) {
    case StandardObjectKind::Dictionary:
        out.subclass("AcDbDictionary");
        tags.integer(281, 1);
        write_entries(tags, object);
        break;
    case StandardObjectKind::PlotStyleDictionary:
        out.subclass("AcDbDictionary");
        tags.integer(281, 1);
        write_entries(tags, object);
        out.subclass("AcDbDictionaryWithDefault");
        // The default is the first entry, so the entries may not be empty and their order counts:
        // with "Normal" at handle F first, the tags are 3 Normal and 350 F, and 340 F closes the
        // object.
        tags.handle(340, object.entries.front().second.value);
        break;
    case StandardObjectKind::Placeholder:
        // A placeholder holds no data; its type and identity are the whole object.
        break;
    case StandardObjectKind::Layout:
        write_layout(out, object);
        break;
    case StandardObjectKind::MlineStyle:
        out.subclass("AcDbMlineStyle");
        tags.text(2, object.name);
        write_defaults(tags, standard_mline_style);
        break;
    }
    out.finish();
}

// Only the viewport and the dimension style get contents here; for any other kind nothing is
// written.
void write_default_record_body(WriterContext& context, db::TableKind kind)
{
    if (kind == db::TableKind::Viewport) {
        write_defaults(context.tags, active_viewport);
    } else if (kind == db::TableKind::DimStyle) {
        write_defaults(context.tags, standard_dimension_style);
        // This handle differs from drawing to drawing, so it cannot stand in the table and comes
        // from the plan.
        context.tags.handle(340, context.plan.standard_text_style().value);
    }
}

}
