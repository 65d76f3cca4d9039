// Result buffers: the SDK's linked chains of typed values, owned by whoever holds the chain's head.
//
// A chain is a ResbufChain, the head node owning the rest through rbnext, so releasing the head
// releases every node, and nothing is freed by hand. acutRelRb exists for code that says so.
#pragma once

#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/AdsCodes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// The values of one node; restype says which field counts. Unlike the SDK's union these are
// separate fields, so reading the wrong one gives a stale value, never undefined behaviour.
struct ads_u_val {
    double rreal { 0 };
    ads_point rpoint { 0, 0, 0 };
    short rint { 0 };
    std::int32_t rlong { 0 };
    std::int64_t rint64 { 0 };
    ads_name rlname { 0, 0 };
    std::string rstring;
};

struct resbuf {
    resbuf() = default;
    explicit resbuf(int type)
        : restype(static_cast<short>(type))
    {
    }
    // Releases the rest of the chain node by node, so a long chain does not recurse.
    ~resbuf();
    resbuf(resbuf const&) = delete;
    resbuf& operator=(resbuf const&) = delete;

    std::unique_ptr<resbuf> rbnext;
    short restype { RTNONE };
    ads_u_val resval;
};

using ResbufChain = std::unique_ptr<resbuf>;

// What a node of a type code holds. DXF group codes (0 to 1071) take the kind the DXF reference
// gives them, undefined ones strings; codes that point at objects hold entity names, while the
// handles of groups 5, 105 and 1005 are hexadecimal strings. Binary chunks are hexadecimal strings.
enum class ResbufKind {
    None,
    Short,
    Long,
    Int64,
    Real,
    Point,
    String,
    Name,
};
ResbufKind acutResbufKind(int type);

// One node of the type, with zero values.
ResbufChain acutNewRb(int type);
// Releases the whole chain and leaves it empty; always RTNORM.
int acutRelRb(ResbufChain& chain);

namespace sdk::detail {

bool setInteger(resbuf& node, long long value);
bool setReal(resbuf& node, double value);
// A null text or point fails.
bool setString(resbuf& node, char const* value);
bool setString(resbuf& node, std::string_view value);
bool setPoint(resbuf& node, AcGePoint3d const& value);
bool setPoint(resbuf& node, double const* value);
bool setName(resbuf& node, std::int64_t const* value);

template<typename V>
bool setValue(resbuf& node, V const& value)
{
    if constexpr (std::is_integral_v<V>)
        return setInteger(node, value);
    else if constexpr (std::is_floating_point_v<V>)
        return setReal(node, value);
    else if constexpr (std::is_convertible_v<V const&, char const*>)
        return setString(node, static_cast<char const*>(value));
    else if constexpr (std::is_convertible_v<V const&, std::string_view>)
        return setString(node, value);
    else if constexpr (std::is_same_v<V, AcGePoint3d>)
        return setPoint(node, value);
    else if constexpr (std::is_same_v<V, AcGePoint2d>)
        return setPoint(node, AcGePoint3d(value.x, value.y, 0));
    else if constexpr (std::is_convertible_v<V const&, double const*>)
        return setPoint(node, static_cast<double const*>(value));
    else if constexpr (std::is_convertible_v<V const&, std::int64_t const*>)
        return setName(node, static_cast<std::int64_t const*>(value));
    else
        static_assert(!sizeof(V), "acutBuildList takes integers, reals, strings, points and entity names");
}

class ChainBuilder {
public:
    resbuf& append(int type);
    ResbufChain release() { return std::move(m_head); }

private:
    ResbufChain m_head;
    resbuf* m_tail { nullptr };
};

inline bool appendItems(ChainBuilder&) { return true; }

// A lone last argument is the SDK's terminating 0.
template<typename Code>
bool appendItems(ChainBuilder&, Code const& terminator)
{
    static_assert(std::is_integral_v<Code>, "acutBuildList ends with the type code 0");
    return terminator == 0;
}

template<typename V, typename... Rest>
bool appendItems(ChainBuilder& builder, int type, V const& value, Rest const&... rest)
{
    if (type == 0)
        return true;
    if (!setValue(builder.append(type), value))
        return false;
    return appendItems(builder, rest...);
}

}

// Builds a chain from (type code, value) pairs, optionally ended by 0 as in the SDK:
// acutBuildList(70, scale, 70, height, 0). A 16-bit type keeps the low 16 bits of its value.
// An integer may stand for a real. An unknown type code or a value that does not fit its type
// gives an empty chain.
template<typename... Items>
ResbufChain acutBuildList(int type, Items const&... items)
{
    sdk::detail::ChainBuilder builder;
    if (!sdk::detail::appendItems(builder, type, items...))
        return nullptr;
    return builder.release();
}
