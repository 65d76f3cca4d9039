// Data exchange routines over the kit's exchange of values with controls.
#include "host/sdk/framework/CDataExchange.h"

#include "host/kit/DataExchange.h"
#include "host/sdk/framework/CDialog.h"
#include "host/win/Dialog.h"

namespace {

// Moves values between a dialog's controls and its members. Apart from DDX_Control, which attaches
// an object to a control, the routines go through one helper that finds the core dialog, picks the
// direction from m_bSaveAndValidate, runs a kit routine and records its error. A recorded failure
// makes the later routines return at once, so a DoDataExchange can call them in a row without
// checking each.
kit::Exchange direction(CDataExchange const& dx) { return dx.m_bSaveAndValidate ? kit::Exchange::FromControls : kit::Exchange::ToControls; }

template<typename Value, typename Routine>
void exchange(CDataExchange* dx, int id, Value& value, Routine routine)
{
    if (!dx || dx->HasFailed())
        return;
    auto* dialog = dx->m_pDlgWnd ? dynamic_cast<win::Dialog*>(dx->m_pDlgWnd->CoreWindow()) : nullptr;
    if (!dialog)
        return dx->Fail("data exchange without a dialog window");
    auto const done = routine(*dialog, id, value, direction(*dx));
    if (done.is_error())
        dx->Fail(done.error().message());
}

}

void CDataExchange::Fail(std::string reason)
{
    if (m_failed)
        return;
    m_failed = true;
    m_failure = std::move(reason);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (!dx || dx->HasFailed() || control.m_hWnd)
        return;
    if (control.SubclassDlgItem(UINT(id), dx->m_pDlgWnd))
        return;
    // Attaching has failed by now, and looking the control up again tells the two reported causes
    // apart. With template 130 and a missing id 1001 the text reads "dialog 130 has no control
    // 1001".
    std::string const dialog = "dialog " + std::to_string(dx->m_pDlgWnd ? dx->m_pDlgWnd->GetTemplateId() : 0);
    bool const exists = dx->m_pDlgWnd && dx->m_pDlgWnd->GetDlgItem(id);
    dx->Fail(dialog + (exists ? ": control " + std::to_string(id) + " is attached to another object" : " has no control " + std::to_string(id)));
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    // The kit routine works on a std::string, so the value is copied out and back in both
    // directions; when the helper returns early, the same text comes back.
    std::string text = value.Text();
    exchange(dx, id, text, kit::exchange_text);
    value = CString(std::move(text));
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    exchange(dx, id, value, kit::exchange_check);
}

void DDX_Radio(CDataExchange* dx, int id, int& index)
{
    exchange(dx, id, index, kit::exchange_radio);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    exchange(dx, id, index, kit::exchange_list_index);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    exchange(dx, id, index, kit::exchange_list_index);
}
