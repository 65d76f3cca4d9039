// Hands a modal dialog's control to the editor and takes it back: while the user answers
// command-line prompts the dialog is hidden and its owner takes input again.
#pragma once

#include "host/win/Dialog.h"

namespace kit {

class EditorHandOver {
public:
    explicit EditorHandOver(win::Dialog& dialog)
        : m_dialog(dialog)
    {
    }

    // Hides the dialog and enables its owner; false when control is with the editor already.
    bool begin();
    // Takes control back; with restore the dialog shows again with its owner disabled.
    void complete(bool restore);
    // The prompt was given up: control comes back and the dialog shows again.
    void cancel() { complete(true); }
    bool is_editor_active() const { return m_active; }

private:
    win::Dialog& m_dialog;
    bool m_active { false };
    bool m_owner_was_disabled { false };
};

}
