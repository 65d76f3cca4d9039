// The kit's controls: the pick button (an owner-drawn push button showing the standard pick-point
// image), and the kit's combo and list boxes, which behave as the framework's.
#pragma once

#include "host/sdk/framework/CButton.h"
#include "host/sdk/framework/CComboBox.h"
#include "host/sdk/framework/CListBox.h"

class CAcUiPickButton : public CButton {
public:
    // Loads the standard pick-point image; TRUE once the button is attached.
    BOOL AutoLoad();
    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    // The kit draws the button itself.
    void PreSubclassWindow() override;

private:
    bool m_loaded { false };
};

class CAcUiComboBox : public CComboBox {
};

class CAdUiListBox : public CListBox {
};
