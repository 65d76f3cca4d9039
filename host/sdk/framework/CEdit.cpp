// Edit controls over the window layer's edits.
#include "host/sdk/framework/CEdit.h"

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    if (!m_hWnd)
        return FALSE;
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    return TRUE;
}
