// System-variable buffers over the editor's variables.
#include "host/sdk/AcEdSysVar.h"

#include "host/editor/EditorInput.h"
#include "host/editor/SysVars.h"
#include "host/sdk/AdsPoint.h"
#include "host/sdk/EditorServices.h"

#include <limits>
#include <optional>

namespace {

// The variables belong to the running host, so the pointer is fetched anew for each call and is
// null when no host runs.
editor::SysVars* variables()
{
    auto* services = sdk::EditorServices::running();
    return services ? &services->input().variables() : nullptr;
}

// Sets the type code together with the matching resval member, so the two agree. The last branch
// takes whatever is not a short, real or string and treats it as a point; a new alternative in
// SysVarValue needs its own branch before it.
void fill(resbuf& node, editor::SysVarValue const& value)
{
    std::visit(
        [&](auto const& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int16_t>) {
                node.restype = RTSHORT;
                node.resval.rint = v;
            } else if constexpr (std::is_same_v<V, double>) {
                node.restype = RTREAL;
                node.resval.rreal = v;
            } else if constexpr (std::is_same_v<V, std::string>) {
                node.restype = RTSTR;
                node.resval.rstring = v;
            } else {
                node.restype = RT3DPOINT;
                sdk::copyPoint(v, node.resval.rpoint);
            }
        },
        value);
}

std::optional<editor::SysVarValue> value_of(resbuf const& node)
{
    switch (node.restype) {
    case RTSHORT:
        return editor::SysVarValue { node.resval.rint };
    case RTLONG:
        // Integers are held in 16 bits, so a long is accepted only if it fits: 32767 passes, 32768
        // is refused instead of wrapping to a negative number.
        if (node.resval.rlong < std::numeric_limits<std::int16_t>::min() || node.resval.rlong > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
        return editor::SysVarValue { static_cast<std::int16_t>(node.resval.rlong) };
    case RTREAL:
        return editor::SysVarValue { node.resval.rreal };
    case RTSTR:
        return editor::SysVarValue { node.resval.rstring };
    case RTPOINT:
        // Points are held in three dimensions, so (3, 4) is stored as (3, 4, 0), and fill gives
        // points back as RT3DPOINT.
        return editor::SysVarValue { base::Point3 { node.resval.rpoint[0], node.resval.rpoint[1], 0 } };
    case RT3DPOINT:
        return editor::SysVarValue { sdk::pointOf(node.resval.rpoint) };
    default:
        return std::nullopt;
    }
}

}

int acedGetVar(char const* name, resbuf* result)
{
    auto* vars = variables();
    if (!vars || !name || !result)
        return RTERROR;
    auto const value = vars->get(name);
    // The caller's buffer is filled only after the lookup has succeeded, so an unknown name leaves
    // it unchanged.
    if (value.is_error())
        return RTERROR;
    fill(*result, value.value());
    return RTNORM;
}

int acedSetVar(char const* name, resbuf const* value)
{
    auto* vars = variables();
    if (!vars || !name || !value)
        return RTERROR;
    // The value read here is not used; the lookup separates an unknown name, RTERROR, from a value
    // that is refused for a known name, RTREJ.
    if (vars->get(name).is_error())
        return RTERROR;
    auto const converted = value_of(*value);
    // Conversion failures and refusals by set share one code, so a long of 40000 and a value the
    // variable itself rejects look the same to the caller.
    if (!converted || vars->set(name, *converted).is_error())
        return RTREJ;
    return RTNORM;
}
