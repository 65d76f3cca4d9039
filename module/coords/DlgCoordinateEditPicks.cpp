// The edit dialog's picks in the drawing: the base point, and the axis direction as a second
// point or as a reference line or polyline segment, with the dialog hidden while the user picks.
#include "module/coords/DlgCoordinateEdit.h"

#include "module/coords/CoordinateGeometry.h"

#include "helper/ArxJudgeClass.h"
#include "helper/ArxLine.h"
#include "helper/ArxPolyline.h"
#include "helper/ArxTransClass.h"

#include "host/sdk/AcConversions.h"
#include "host/sdk/AcDbEntity.h"
#include "host/sdk/AcDbObject.h"
#include "host/sdk/AcEdInput.h"
#include "host/sdk/AcEdPicks.h"
#include "host/sdk/AdsName.h"
#include "host/sdk/UcsConversion.h"

namespace {

AcGePoint3d PointOf(ads_point const point)
{
    return { point[0], point[1], point[2] };
}

void CopyPoint(AcGePoint3d const& from, ads_point to)
{
    to[0] = from.x;
    to[1] = from.y;
    to[2] = from.z;
}

double Angle(AcGePoint3d const& from, AcGePoint3d const& to)
{
    ads_point start;
    ads_point end;
    CopyPoint(from, start);
    CopyPoint(to, end);
    return acutAngle(start, end);
}

// An empty field is the world origin's coordinate; so is text that is no distance.
double DistanceOrZero(CString const& text)
{
    ads_real value = 0;
    if (text.IsEmpty() || acdbDisToF(text, -1, &value) != RTNORM)
        return 0;
    return value;
}

// The polyline's segment nearest the pick (current UCS), as the helper numbers segments.
int PickedSegment(AcDbObjectId polylineId, ads_point const pickPoint, AcGePoint3dArray& vertices)
{
    AcGePoint3d const pick = ArxTransClass::Arx_UcsToWcsPoint(PointOf(pickPoint));
    AcGePoint3d closest;
    {
        AcDbObjectPointer<AcDbCurve> curve(polylineId, AcDb::kForRead);
        if (curve.openStatus() != Acad::eOk || curve->getClosestPointTo(pick, closest) != Acad::eOk)
            return 0;
    }
    if (!ArxPolyline::Arx_TakeAllPLinePtArr(polylineId, vertices))
        return 0;
    return ArxPolyline::Arx_JudgeptOn2dPline(polylineId, closest);
}

}

void CDlgCoordinateEdit::OnPickBasePoint()
{
    BeginEditorCommand();
    ads_point picked;
    int const status = acedGetPoint(nullptr, "\n选择用户坐标系的基点:", picked);
    CompleteEditorCommand(TRUE);
    if (status != RTNORM)
        return;
    m_a = RoundedCoordinate(picked[0]);
    m_b = RoundedCoordinate(picked[1]);
    AcGePoint3d world;
    acdbUcs2Wcs(PointOf(picked), world);
    m_x = RoundedCoordinate(world.x);
    m_y = RoundedCoordinate(world.y);
    RefreshBasePointEdits();
}

void CDlgCoordinateEdit::OnPickAxis()
{
    m_xEdit.Convert();
    m_xEdit.GetWindowText(m_x);
    m_yEdit.Convert();
    m_yEdit.GetWindowText(m_y);
    BeginEditorCommand();
    AcGePoint3d base;
    acdbWcs2Ucs(AcGePoint3d(DistanceOrZero(m_x), DistanceOrZero(m_y), 0), base);
    ads_point basePoint;
    CopyPoint(base, basePoint);
    acedInitGet(0, "Select ");
    ads_point picked;
    int const status = acedGetPoint(basePoint, "\n输入UCS的X轴的方向(单位:度)[选择参照线<S>]:", picked);
    if (status == RTNORM) {
        CompleteEditorCommand(TRUE);
        m_flipButton.ShowWindow(SW_HIDE);
        SetAngleField(Angle(base, PointOf(picked)));
        return;
    }
    if (status != RTKWORD) {
        CompleteEditorCommand(TRUE);
        return;
    }
    ads_name entity;
    ads_point pickPoint;
    int pick = RTERROR;
    // Only a pick or a cancel ends the question; a pick on empty space asks again.
    do {
        pick = acedEntSel("\n选择一条参照线:", entity, pickPoint);
    } while (pick != RTNORM && pick != RTCAN);
    double direction = 0;
    int const taken = pick == RTNORM && ReferenceDirection(entity, pickPoint, direction);
    CompleteEditorCommand(TRUE);
    if (taken)
        SetAngleField(direction);
}

int CDlgCoordinateEdit::ReferenceDirection(ads_name const entity, ads_point const pickPoint, double& radians)
{
    AcDbObjectId entityId;
    acdbGetObjectId(entityId, entity);
    AcGePoint3d start;
    AcGePoint3d end;
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(entityId)) {
        ArxLine::Arx_GetLineSEPoint(entityId, start, end);
    } else if (ArxJudgeClass::Arx_JudgeIsPolyline(entityId)) {
        AcGePoint3dArray vertices(0, 8);
        int const segment = PickedSegment(entityId, pickPoint, vertices);
        // The helper numbers segments from 1 and reports 0 for a point on none of them.
        if (segment == 0 || !ReferenceSegment(vertices, segment, start, end))
            return 0;
    } else {
        return 0;
    }
    m_flipButton.ShowWindow(SW_SHOW);
    m_refAngle1 = Angle(start, end);
    m_refAngle2 = Angle(end, start);
    radians = m_refAngle1;
    return 1;
}
