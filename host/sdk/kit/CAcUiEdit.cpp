// Numeric fields over the kit's numeric text, in the current drawing's display settings.
#include "host/sdk/kit/CAcUiEdit.h"

#include "host/kit/NumericText.h"
#include "host/sdk/AcEdSysVar.h"
#include "host/sdk/Resbuf.h"

namespace {

// A 16-bit variable of the current drawing, or the host's default when it cannot be read.
int drawing_short(char const* name, int fallback)
{
    resbuf value;
    return acedGetVar(name, &value) == RTNORM && value.restype == RTSHORT ? value.resval.rint : fallback;
}

editor::RealFormat drawing_format()
{
    return { editor::LinearUnits::Decimal, drawing_short("LUPREC", 4), drawing_short("DIMZIN", 0) };
}

}

void CAcUiEdit::Convert()
{
    CString text;
    GetWindowText(text);
    std::string const shown = kit::convert_number(text.Text(), drawing_format());
    if (shown != text.Text())
        SetWindowText(shown.c_str());
}

BOOL CAcUiEdit::Validate()
{
    CString text;
    GetWindowText(text);
    std::optional<kit::NumericRange> range;
    if (m_range)
        range = kit::NumericRange { m_range->first, m_range->second };
    return !kit::validate_number(text.Text(), range).is_error();
}
