// R12 viewports: R12 keeps a viewport's view in the MVIEW list of the ACAD application's extended
// data, where a later release has groups of AcDbViewport and names frozen layers by handle.
#include "host/dxf/WriterSections.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace dxf {

namespace {

// The values of the MVIEW list in order, a point giving three.
enum MviewValue : std::size_t {
    Version,
    TargetX,
    TargetY,
    TargetZ,
    DirectionX,
    DirectionY,
    DirectionZ,
    Twist,
    Height,
    CentreX,
    CentreY,
    LensLength,
    FrontClip,
    BackClip,
    ViewMode,
    CircleZoom,
    FastZoom,
    UcsIcon,
    Snap,
    Grid,
    SnapStyle,
    SnapIsoPair,
    SnapAngle,
    SnapBaseX,
    SnapBaseY,
    SnapSpacingX,
    SnapSpacingY,
    GridSpacingX,
    GridSpacingY,
    HidePlot,
    MviewValueCount,
};

struct Mview {
    std::vector<std::string_view> values;
    std::vector<std::string_view> frozen_layers;
    // The ACAD application's part of the extended data, which holds the list and nothing else.
    std::size_t first { 0 };
    std::size_t last { 0 };
};

bool is(db::Tag const& tag, int code, std::string_view value) { return tag.code == code && tag.value == value; }

// 1001 ACAD / 1000 MVIEW / 1002 { values... 1002 { 1003 frozen layer... 1002 } 1002 }
std::optional<Mview> find_mview(db::Tags const& xdata)
{
    std::size_t i = 0;
    while (i < xdata.size() && !is(xdata[i], 1001, "ACAD"))
        ++i;
    if (i + 2 >= xdata.size() || !is(xdata[i + 1], 1000, "MVIEW") || !is(xdata[i + 2], 1002, "{"))
        return std::nullopt;
    Mview mview;
    mview.first = i;
    std::size_t j = i + 3;
    for (; j < xdata.size() && xdata[j].code != 1002; ++j)
        mview.values.push_back(xdata[j].value);
    if (j < xdata.size() && is(xdata[j], 1002, "{")) {
        for (++j; j < xdata.size() && xdata[j].code == 1003; ++j)
            mview.frozen_layers.push_back(xdata[j].value);
        if (j == xdata.size() || !is(xdata[j], 1002, "}"))
            return std::nullopt;
        ++j;
    }
    if (j == xdata.size() || !is(xdata[j], 1002, "}") || mview.values.size() < MviewValueCount)
        return std::nullopt;
    mview.last = j + 1;
    if (mview.last < xdata.size() && xdata[mview.last].code != 1001)
        return std::nullopt;
    return mview;
}

// DXF group 90 from R12's view mode and switches.
int viewport_flags(Mview const& mview)
{
    auto const value = [&](MviewValue index) { return std::atoi(std::string(mview.values[index]).c_str()); };
    constexpr int view_mode_bits = 0x1F;
    int const ucs_icon = value(UcsIcon);
    int const iso_pair = value(SnapIsoPair);
    return (value(ViewMode) & view_mode_bits) | ((ucs_icon & 1) ? 0x20 : 0) | ((ucs_icon & 2) ? 0x40 : 0)
        | (value(FastZoom) ? 0x80 : 0) | (value(Snap) ? 0x100 : 0) | (value(Grid) ? 0x200 : 0) | (value(SnapStyle) ? 0x400 : 0)
        | (value(HidePlot) ? 0x800 : 0) | (iso_pair == 1 ? 0x1000 : iso_pair == 2 ? 0x2000 : 0);
}

}

void write_r12_viewport(WriterContext& context, ObjectWriter& out, db::Extras const* extras)
{
    out.subclass("AcDbViewport");
    std::optional<Mview> const mview = extras ? find_mview(extras->xdata) : std::nullopt;
    if (!mview)
        return;
    out.write_leading_except({});
    TagWriter& tags = out.tags();
    auto const write = [&](int code, std::initializer_list<MviewValue> values) {
        for (MviewValue value : values) {
            tags.text(code, mview->values[value]);
            code += 10;
        }
    };
    write(12, { CentreX, CentreY });
    write(13, { SnapBaseX, SnapBaseY });
    write(14, { SnapSpacingX, SnapSpacingY });
    write(15, { GridSpacingX, GridSpacingY });
    write(16, { DirectionX, DirectionY, DirectionZ });
    write(17, { TargetX, TargetY, TargetZ });
    write(42, { LensLength });
    write(43, { FrontClip });
    write(44, { BackClip });
    write(45, { Height });
    write(50, { SnapAngle });
    write(51, { Twist });
    write(72, { CircleZoom });
    // A frozen layer the drawing no longer has is left out rather than pointed at.
    for (std::string_view name : mview->frozen_layers)
        if (db::LayerRecord const* layer = context.database.layers().find(name))
            tags.handle(331, layer->handle().value);
    tags.integer(90, viewport_flags(*mview));
    tags.text(74, mview->values[UcsIcon]);
    db::Tags xdata(extras->xdata.begin(), extras->xdata.begin() + static_cast<std::ptrdiff_t>(mview->first));
    xdata.insert(xdata.end(), extras->xdata.begin() + static_cast<std::ptrdiff_t>(mview->last), extras->xdata.end());
    out.replace_xdata(std::move(xdata));
}

}
