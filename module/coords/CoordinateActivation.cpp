// Activation drives the host's own UCS command with its echo off and the view following, and
// gives both system variables back however the commands went.
#include "module/coords/CoordinateActivation.h"

#include "module/coords/CoordinateStore.h"

#include "host/sdk/AcEdCommand.h"
#include "host/sdk/AcEdSysVar.h"
#include "host/sdk/Resbuf.h"

#include <array>

namespace {

struct ShortVariable {
    char const* name;
    short value;
};

// Sets 16-bit system variables while it lives and restores their earlier values in the order
// given, on every way out.
template<std::size_t Count>
class CShortVariablesScope {
public:
    explicit CShortVariablesScope(std::array<ShortVariable, Count> const& overrides)
    {
        for (std::size_t index = 0; index < Count; ++index) {
            resbuf value;
            acedGetVar(overrides[index].name, &value);
            m_saved[index] = { overrides[index].name, value.resval.rint };
            Set(overrides[index]);
        }
    }
    ~CShortVariablesScope()
    {
        for (ShortVariable const& saved : m_saved)
            Set(saved);
    }
    CShortVariablesScope(CShortVariablesScope const&) = delete;
    CShortVariablesScope& operator=(CShortVariablesScope const&) = delete;

private:
    static void Set(ShortVariable const& variable)
    {
        resbuf value(RTSHORT);
        value.resval.rint = variable.value;
        acedSetVar(variable.name, &value);
    }

    std::array<ShortVariable, Count> m_saved {};
};

}

void ActivateCoordinateSystem(CString name)
{
    CShortVariablesScope<2> const quietFollowingView({ { { "cmdecho", 0 }, { "ucsfollow", 1 } } });
    acedCommand(RTSTR, "UCS", RTSTR, "W", 0);
    if (name.Compare(kWorldCoordinateName) != 0)
        acedCommand(RTSTR, "UCS", RTSTR, "R", RTSTR, name.GetString(), 0);
}
