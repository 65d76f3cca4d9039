// Combo boxes: drop-down lists and drop-downs with an editable field.
#pragma once

#include "host/sdk/framework/CListControl.h"

class CComboBox : public CListControl {
public:
    void GetLBText(int index, CString& text) const { EntryText(index, text); }
    int GetLBTextLen(int index) const { return EntryLength(index); }
};
