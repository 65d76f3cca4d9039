// Result-buffer nodes, their value kinds and chain building.
#include "host/sdk/Resbuf.h"

ResbufKind acutResbufKind(int type)
{
    switch (type) {
    case RTSHORT:
        return ResbufKind::Short;
    case RTLONG:
        return ResbufKind::Long;
    case RTREAL:
    case RTANG:
        return ResbufKind::Real;
    case RTPOINT:
    case RT3DPOINT:
        return ResbufKind::Point;
    case RTSTR:
        return ResbufKind::String;
    case RTENAME:
        return ResbufKind::Name;
    default:
        break;
    }
    // Group-code ranges of the DXF reference ("Group Code Value Types").
    struct Range {
        int first;
        int last;
        ResbufKind kind;
    };
    static constexpr Range ranges[] = {
        { 0, 9, ResbufKind::String },
        { 10, 39, ResbufKind::Point },
        { 40, 59, ResbufKind::Real },
        { 60, 79, ResbufKind::Short },
        { 90, 99, ResbufKind::Long },
        { 100, 102, ResbufKind::String },
        { 105, 105, ResbufKind::String },
        { 110, 139, ResbufKind::Point },
        { 140, 149, ResbufKind::Real },
        { 170, 179, ResbufKind::Short },
        { 210, 219, ResbufKind::Point },
        { 220, 239, ResbufKind::Real },
        { 270, 299, ResbufKind::Short },
        { 300, 309, ResbufKind::String },
        { 320, 329, ResbufKind::String },
        { 330, 369, ResbufKind::Name },
        { 370, 389, ResbufKind::Short },
        { 390, 399, ResbufKind::String },
        { 400, 409, ResbufKind::Short },
        { 410, 419, ResbufKind::String },
        { 420, 429, ResbufKind::Long },
        { 430, 439, ResbufKind::String },
        { 440, 459, ResbufKind::Long },
        { 460, 469, ResbufKind::Real },
        { 470, 481, ResbufKind::String },
        { 999, 1003, ResbufKind::String },
        { 1005, 1009, ResbufKind::String },
        { 1010, 1039, ResbufKind::Point },
        { 1040, 1059, ResbufKind::Real },
        { 1060, 1070, ResbufKind::Short },
        { 1071, 1071, ResbufKind::Long },
    };
    for (Range const& range : ranges) {
        if (type >= range.first && type <= range.last)
            return range.kind;
    }
    return ResbufKind::None;
}

resbuf::~resbuf()
{
    ResbufChain rest = std::move(rbnext);
    while (rest)
        rest = std::move(rest->rbnext);
}

ResbufChain acutNewRb(int type)
{
    return std::make_unique<resbuf>(type);
}

int acutRelRb(ResbufChain& chain)
{
    chain.reset();
    return RTNORM;
}

namespace sdk::detail {

bool setInteger(resbuf& node, long long value)
{
    switch (acutResbufKind(node.restype)) {
    case ResbufKind::Short:
        // Conversion to a narrower signed type keeps the low bits (C++20), as the 16-bit records need.
        node.resval.rint = static_cast<short>(value);
        return true;
    case ResbufKind::Long:
        node.resval.rlong = static_cast<std::int32_t>(value);
        return true;
    case ResbufKind::Real:
        node.resval.rreal = static_cast<double>(value);
        return true;
    default:
        return false;
    }
}

bool setReal(resbuf& node, double value)
{
    if (acutResbufKind(node.restype) != ResbufKind::Real)
        return false;
    node.resval.rreal = value;
    return true;
}

bool setString(resbuf& node, char const* value)
{
    return value != nullptr && setString(node, std::string_view(value));
}

bool setString(resbuf& node, std::string_view value)
{
    if (acutResbufKind(node.restype) != ResbufKind::String)
        return false;
    node.resval.rstring = value;
    return true;
}

bool setPoint(resbuf& node, AcGePoint3d const& value)
{
    if (acutResbufKind(node.restype) != ResbufKind::Point)
        return false;
    node.resval.rpoint[0] = value.x;
    node.resval.rpoint[1] = value.y;
    node.resval.rpoint[2] = value.z;
    return true;
}

bool setPoint(resbuf& node, double const* value)
{
    return value != nullptr && setPoint(node, AcGePoint3d(value[0], value[1], value[2]));
}

bool setName(resbuf& node, std::int64_t const* value)
{
    if (value == nullptr || acutResbufKind(node.restype) != ResbufKind::Name)
        return false;
    node.resval.rlname[0] = value[0];
    node.resval.rlname[1] = value[1];
    return true;
}

resbuf& ChainBuilder::append(int type)
{
    ResbufChain node = acutNewRb(type);
    resbuf* const added = node.get();
    if (m_tail)
        m_tail->rbnext = std::move(node);
    else
        m_head = std::move(node);
    m_tail = added;
    return *added;
}

}
