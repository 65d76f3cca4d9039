// Single-line edit controls; their text goes through the window's text.
#pragma once

#include "host/sdk/framework/CWnd.h"

class CEdit : public CWnd {
};
