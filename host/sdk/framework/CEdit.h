// Single-line edit controls.
#pragma once

#include "host/sdk/framework/CWnd.h"

class CEdit : public CWnd {
public:
    // A read-only edit shows its text and takes no typing.
    BOOL SetReadOnly(BOOL readOnly = TRUE);
};
