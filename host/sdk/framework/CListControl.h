// What list boxes and combo boxes share: their entries, the selection and the searches.
#pragma once

#include "host/sdk/framework/CWnd.h"

class CListControl : public CWnd {
public:
    int GetCount() const;
    // Adds in sort order with the sort style, else at the end; returns the index.
    int AddString(LPCTSTR text);
    // -1 inserts at the end; never sorts. -1 (LB_ERR, CB_ERR) for an index out of range.
    int InsertString(int index, LPCTSTR text);
    // Returns the remaining count, -1 for an index out of range.
    int DeleteString(int index);
    void ResetContent();
    // -1 when nothing is selected.
    int GetCurSel() const;
    // Selects without notifying (a combo box shows the entry in its field); -1 clears the selection.
    int SetCurSel(int index);
    // Case-insensitive searches from the entry after start, wrapping; -1 searches all.
    int FindString(int start, LPCTSTR text) const;
    int FindStringExact(int start, LPCTSTR text) const;
    // Selects the first entry the prefix search finds; on failure nothing changes.
    int SelectString(int start, LPCTSTR text);

protected:
    void EntryText(int index, CString& text) const;
    // -1 for an index out of range.
    int EntryLength(int index) const;
};
