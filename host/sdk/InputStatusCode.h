// The ads result code of an editor input request's status.
#pragma once

#include "host/editor/EditorInput.h"
#include "host/sdk/AdsCodes.h"

namespace sdk {

// Translates an input status to its ads code, in constant expressions too; each listed status has
// its own case.
constexpr int input_status_code(editor::InputStatus status)
{
    switch (status) {
    case editor::InputStatus::Normal:
        return RTNORM;
    case editor::InputStatus::None:
        return RTNONE;
    case editor::InputStatus::Keyword:
        return RTKWORD;
    case editor::InputStatus::Error:
        return RTERROR;
    case editor::InputStatus::Cancel:
        return RTCAN;
    }
    // Reached only by a value outside the listed statuses, which counts as an error.
    return RTERROR;
}

}
