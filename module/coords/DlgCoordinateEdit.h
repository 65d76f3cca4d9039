// The coordinate-system edit dialog (template 206): one system from a base point given in world
// X, Y and in its own A, B, and the direction of its A axis in degrees against the current UCS,
// typed or picked in the drawing. New mode proposes a name; edit mode shows a stored system.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AdsCodes.h"
#include "host/sdk/kit/CAcUiEdit.h"
#include "host/sdk/kit/CAcUiPickButton.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"

class CDlgCoordinateEdit : public CAcUiDialog {
public:
    explicit CDlgCoordinateEdit(CWnd* parent = nullptr);

    void SetNewName(CString const& name);
    // The base point is the origin itself (A and B stay 0); the angle field shows the stored
    // absolute angle against the current UCS, so that OK on an unchanged field gives it back.
    void SetEditData(CString const& name, AcGePoint2d const& origin, double degrees);
    // After OK: the world origin and the absolute A-axis angle in degrees, in [0, 360) for
    // fields in range.
    void GetResult(AcGePoint2d& origin, double& degrees) const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Refuses the first field of X, Y, A, B and angle that holds no number, with the focus on it.
    void OnOK() override;
    void OnPickBasePoint();
    void OnPickAxis();
    void OnFlipDirection();
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void ReadPrecisions();
    void RefreshBasePointEdits();
    // A picked direction in radians, rounded to m_anglePrecision decimals of a degree.
    void SetAngleField(double radians);
    // The reference segment's direction at the picked entity; 0 for an entity that gives none.
    int ReferenceDirection(ads_name const entity, ads_point const pickPoint, double& radians);
    // A coordinate as the drawing shows lengths, then as "%g".
    CString RoundedCoordinate(double value) const;

    int m_linearPrecision { 4 };
    int m_anglePrecision { 3 };
    CString m_x;
    CString m_y;
    CString m_a { "0.0" };
    CString m_b { "0.0" };
    CString m_angle { "0.0" };
    CString m_name;
    int m_isNew { 0 };
    int m_showingFirst { 1 };
    double m_refAngle1 { 0 };
    double m_refAngle2 { 0 };
    CButton m_flipButton;
    CShadedPushButton m_okButton;
    CShadedPushButton m_cancelButton;
    CAcUiPickButton m_axisPickButton;
    CAcUiPickButton m_basePickButton;
    CAcUiNumericEdit m_bEdit;
    CAcUiNumericEdit m_aEdit;
    CAcUiNumericEdit m_yEdit;
    CAcUiNumericEdit m_xEdit;
    CAcUiAngleEdit m_angleEdit;
};
