// The DRAWCOORNET dialog (template 209): the coordinate system, whose choice makes it the current
// UCS at once, the world grid's label base, the grid kind and spacing, and the range as two
// corners or a frame polyline. The results are read from the members after OK.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include "helper/ArxTypes.h"

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/framework/CString.h"
#include "host/sdk/kit/CAcUiEdit.h"
#include "host/sdk/kit/CAcUiPickButton.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"

class CDlgCoorNet : public CAcUiDialog {
public:
    explicit CDlgCoorNet(CWnd* parent = nullptr);

    // 1 cross grid, 2 line grid.
    int m_gridType { 1 };
    // Drawing units; never negative after OK, but 0 for a field that holds no number.
    double m_spacing { 50.0 };
    // 1 when the system is "X-Y", letter case ignored.
    int m_isWorldSystem { 0 };
    // The base fields' numbers, (0, 0, 0) for the world system, whose texts go to the drawing.
    AcGePoint3d m_base;
    // The range in the current UCS, z 0; OK puts the smaller coordinates in the lower-left.
    AcGePoint3d m_lowerLeft;
    AcGePoint3d m_upperRight;
    // The list's text at OK; empty when nothing is chosen.
    CString m_systemName;
    // The picked frame polyline, which wins over the corners; null when none.
    AcDbObjectId m_frameId;
    // The listed systems and their world origins, entry i of each for list entry i; "X-Y" last.
    ArxStringArray m_names;
    AcGePoint3dArray m_origins;

protected:
    // Attaches the controls only, the two radio buttons included, so that their checks are set
    // and read through their objects; no value passes through it.
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Takes every field as it stands, refusing nothing, and stores the world grid's base texts.
    void OnOK() override;
    void OnSelchangeSystem();
    void OnPickRange();
    void OnPickLowerLeft();
    void OnPickUpperRight();
    void OnPickFrame();
    void OnCrossGrid();
    void OnLineGrid();
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void ShowOrigin(int index);
    void ShowPoint(CWnd& xField, CWnd& yField, AcGePoint3d const& point);
    void PickCorner(char const* prompt, CWnd& xField, CWnd& yField);
    void ForgetFrame(BOOL lineGrid);

    CShadedPushButton m_frameButton;
    CAcUiNumericEdit m_baseYEdit;
    CAcUiNumericEdit m_baseXEdit;
    CAcUiComboBox m_systemList;
    CAcUiNumericEdit m_spacingEdit;
    CAcUiNumericEdit m_upperRightYEdit;
    CAcUiNumericEdit m_upperRightXEdit;
    CAcUiNumericEdit m_lowerLeftYEdit;
    CAcUiNumericEdit m_lowerLeftXEdit;
    CShadedPushButton m_okButton;
    CShadedPushButton m_cancelButton;
    CAcUiPickButton m_pickUpperRightButton;
    CAcUiPickButton m_pickLowerLeftButton;
    CShadedPushButton m_rangeButton;
    CButton m_crossGridButton;
    CButton m_lineGridButton;
};
