// Result-buffer nodes, their value kinds and chain building.
#include "host/sdk/Resbuf.h"

#include "host/db/TypedValue.h"

// Decides which value field a type code uses, and everything that fills a node depends on that
// answer. The setters ask for the kind first and return false, leaving the node unchanged, when
// the value does not suit it. ChainBuilder makes the nodes and links them in order, each owned by
// the one before.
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
    // The result-type codes are dealt with above, so what is left is either a group code or has no
    // kind.
    if (!db::is_valid_group_code(type))
        return ResbufKind::None;
    switch (db::value_kind(type)) {
    case db::ValueKind::String:
    case db::ValueKind::Binary:
        return ResbufKind::String;
    case db::ValueKind::Real:
        return ResbufKind::Real;
    case db::ValueKind::Point:
        return ResbufKind::Point;
    case db::ValueKind::Int16:
    case db::ValueKind::Bool:
        return ResbufKind::Short;
    case db::ValueKind::Int32:
        return ResbufKind::Long;
    case db::ValueKind::Int64:
        return ResbufKind::Int64;
    case db::ValueKind::Handle:
        // The three listed codes carry a handle as text, so setString accepts them and setName
        // refuses them.
        return type == 5 || type == 105 || type == 1005 ? ResbufKind::String : ResbufKind::Name;
    }
    VERIFY_NOT_REACHED();
}

resbuf::~resbuf()
{
    // Each step detaches the following node before the current one is deleted, so every node dies
    // with an empty rbnext and its own destructor has nothing to walk. For a, b, c, deleting a
    // frees b and then c from this one loop.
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

// The node's kind, not the size of the value, picks the field: 40000 under a short code is stored
// as 40000 - 65536 = -25536.
bool setInteger(resbuf& node, long long value)
{
    switch (acutResbufKind(node.restype)) {
    case ResbufKind::Short:
        // Conversion to a narrower signed type keeps the low bits (C++20), as the 16-bit records need.
        node.resval.rint = static_cast<short>(value);
        return true;
    case ResbufKind::Long:
        // Keeps the low 32 bits, so 4294967301 is stored as 5.
        node.resval.rlong = static_cast<std::int32_t>(value);
        return true;
    case ResbufKind::Int64:
        node.resval.rint64 = value;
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
    // Unlike setInteger this never converts: 2.5 for a short code fails rather than becoming 2.
    if (acutResbufKind(node.restype) != ResbufKind::Real)
        return false;
    node.resval.rreal = value;
    return true;
}

bool setString(resbuf& node, char const* value)
{
    // The null test must come first, since building a string_view from null is undefined.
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
    // The pointer must lead to three doubles.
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
    // Taken before the move below, which leaves node null; the node itself stays at the same
    // address.
    resbuf* const added = node.get();
    if (m_tail)
        m_tail->rbnext = std::move(node);
    else
        m_head = std::move(node);
    m_tail = added;
    return *added;
}

}
