// The current view read from the host's view variables, and a view fitted around one entity. The
// host shows plan views only, so display coordinates are the world's turned by the view twist
// about the target.
#include "helper/ArxView.h"

#include "host/sdk/AcDbEntity.h"
#include "host/sdk/AcDbExtents.h"
#include "host/sdk/AcEdSysVar.h"
#include "host/sdk/AcEdView.h"
#include "host/sdk/AdsName.h"
#include "host/sdk/UcsConversion.h"

#include <algorithm>
#include <cmath>

namespace {

// Fits the entity's extents into the view (ArxView::Arx_DispEntToView's fit 3) and highlights it
// (mode 2), with this much room around the extents on each side, as a share of their size.
constexpr int kFitExtents = 3;
constexpr int kHighlight = 2;
constexpr double kMargin = 0.1;
// acedRedraw's mode that highlights an entity.
constexpr int kRedrawHighlight = 3;

// The view variables a view record is made from; the points and the direction in the current UCS.
struct ViewVariables {
    resbuf centre, target, direction, size, twist, screen;

    bool Read()
    {
        return acedGetVar("VIEWCTR", &centre) == RTNORM && acedGetVar("TARGET", &target) == RTNORM && acedGetVar("VIEWDIR", &direction) == RTNORM
            && acedGetVar("VIEWSIZE", &size) == RTNORM && acedGetVar("VIEWTWIST", &twist) == RTNORM && acedGetVar("SCREENSIZE", &screen) == RTNORM
            && screen.resval.rpoint[1] > 0;
    }
};

AcGePoint3d PointOf(resbuf const& value)
{
    return { value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2] };
}

AcGePoint2d ToDisplay(AcGePoint3d const& world, AcGePoint3d const& target, double twist)
{
    double const c = std::cos(twist), s = std::sin(twist);
    double const x = world.x - target.x, y = world.y - target.y;
    return { x * c + y * s, -x * s + y * c };
}

}

int ArxView::Arx_getCurView(AcDbViewTableRecord& view)
{
    ViewVariables shown;
    if (!shown.Read())
        return 0;
    AcGePoint3d worldCentre, worldTarget;
    AcGeVector3d worldDirection;
    acdbUcs2Wcs(PointOf(shown.centre), worldCentre);
    acdbUcs2Wcs(PointOf(shown.target), worldTarget);
    acdbUcs2Wcs(PointOf(shown.direction) - AcGePoint3d::kOrigin, worldDirection);
    double const height = shown.size.resval.rreal;
    double const width = height * shown.screen.resval.rpoint[0] / shown.screen.resval.rpoint[1];
    double const twist = shown.twist.resval.rreal;
    return view.setCenterPoint(ToDisplay(worldCentre, worldTarget, twist)) == Acad::eOk && view.setHeight(height) == Acad::eOk
            && view.setWidth(width) == Acad::eOk && view.setTarget(worldTarget) == Acad::eOk && view.setViewDirection(worldDirection) == Acad::eOk
            && view.setViewTwist(twist) == Acad::eOk
        ? 1
        : 0;
}

int ArxView::Arx_DispEntToView(AcDbObjectId entityId, int fit, int mode)
{
    if (fit != kFitExtents || mode != kHighlight)
        return 0;
    AcDbExtents extents;
    {
        AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk || entity->getGeomExtents(extents) != Acad::eOk)
            return 0;
    }
    AcDbViewTableRecord view;
    if (!Arx_getCurView(view))
        return 0;
    AcGePoint3d const lower = extents.minPoint(), upper = extents.maxPoint();
    AcGePoint2d low { 1e300, 1e300 }, high { -1e300, -1e300 };
    for (AcGePoint3d const& corner : { lower, AcGePoint3d(upper.x, lower.y, 0), upper, AcGePoint3d(lower.x, upper.y, 0) }) {
        AcGePoint2d const shown = ToDisplay(corner, view.target(), view.viewTwist());
        low = { std::min(low.x, shown.x), std::min(low.y, shown.y) };
        high = { std::max(high.x, shown.x), std::max(high.y, shown.y) };
    }
    // A point or a straight line along an axis has no size across: it keeps the view's scale there.
    double const width = high.x - low.x, height = high.y - low.y;
    double const aspect = view.width() / view.height();
    double const fittedHeight = std::max({ height, width / aspect, 1e-9 }) * (1 + 2 * kMargin);
    if (view.setCenterPoint({ (low.x + high.x) / 2, (low.y + high.y) / 2 }) != Acad::eOk || view.setHeight(fittedHeight) != Acad::eOk
        || view.setWidth(fittedHeight * aspect) != Acad::eOk)
        return 0;
    ads_name entity;
    return acedSetCurrentView(&view, nullptr) == Acad::eOk && acdbGetAdsName(entity, entityId) == Acad::eOk && acedRedraw(entity, kRedrawHighlight) == RTNORM
        ? 1
        : 0;
}
