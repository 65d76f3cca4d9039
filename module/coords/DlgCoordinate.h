// The coordinate-system manager (template 205): the drawing's systems after "X-Y" in a list, in
// which the user creates, edits and deletes systems and marks one current. Everything stays in
// the dialog until the command takes it after OK.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include "helper/ArxTypes.h"

#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/kit/CAcUiPickButton.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"

#include <functional>

class CDlgCoordinateEdit;

class CDlgCoordinate : public CAcUiDialog {
public:
    explicit CDlgCoordinate(CWnd* parent = nullptr);

    // The three lists are parallel: entry i of each is one system.
    void SetData(ArxStringArray const& names, AcGePoint2dArray const& origins, AcGeDoubleArray const& angles, CString currentName, int counter);
    void GetData(ArxStringArray& names, AcGePoint2dArray& origins, AcGeDoubleArray& angles, CString& currentName, int& counter) const;
    // Systems removed in this run, to be erased from the drawing after the switch of the current one.
    void GetDeletedNames(ArxStringArray& names) const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSelchangeList();
    void OnNew();
    void OnCurrent();
    void OnDelete();
    void OnEdit();
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void EnableSystemButtons(BOOL enable);
    // The edit dialog with this dialog as parent; takeResults runs after its OK.
    void RunEditDialog(std::function<void(CDlgCoordinateEdit&)> const& prepare, std::function<void(CDlgCoordinateEdit const&)> const& takeResults);
    // Whether a stored system has that name, letter case ignored.
    bool HasSystemNamed(CString const& name) const;

    ArxStringArray m_names;
    ArxStringArray m_deletedNames;
    AcGePoint2dArray m_origins = AcGePoint2dArray(0, 8);
    AcGeDoubleArray m_angles = AcGeDoubleArray(0, 8);
    int m_counter { 0 };
    CShadedPushButton m_okButton;
    CShadedPushButton m_cancelButton;
    CShadedPushButton m_newButton;
    CShadedPushButton m_editButton;
    CShadedPushButton m_deleteButton;
    CShadedPushButton m_currentButton;
    CAdUiListBox m_list;
    CString m_currentName;
};
