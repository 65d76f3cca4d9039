// List boxes, and the check list box with a check box in front of each entry.
#pragma once

#include "host/sdk/framework/CListControl.h"

class CListBox : public CListControl {
public:
    void GetText(int index, CString& text) const { EntryText(index, text); }
    int GetTextLen(int index) const { return EntryLength(index); }
};

class CCheckListBox : public CListBox {
public:
    // 0 clear, 1 checked; setting it notifies nobody.
    int GetCheck(int index) const;
    void SetCheck(int index, int check);

protected:
    void PreSubclassWindow() override;
};
