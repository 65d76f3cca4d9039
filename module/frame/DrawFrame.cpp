// The DRAWFRAME command's body: the frame dialog, then the frame layer emptied and drawn anew.
#include "module/frame/DrawFrame.h"

#include "module/frame/DlgDrawFrame.h"
#include "module/frame/FrameGeometry.h"
#include "module/settings/InstallPath.h"

#include "helper/ArxEntity.h"
#include "helper/ArxLayer.h"
#include "helper/ArxPolyline.h"
#include "helper/ArxUCS.h"
#include "helper/CArxBlock.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/AcEdCommand.h"

namespace {

constexpr char const* kFrameLayer = "图框";
constexpr double kInnerFrameWidth = 1.2;

void DrawClosedPolyline(std::array<AcGePoint2d, 4> const& corners, double constantWidth)
{
    AcGePoint2dArray points(4, 8);
    for (AcGePoint2d const& corner : corners)
        points.append(corner);
    ArxPolyline::Arx_CreatePolyine(points, 0, constantWidth, kFrameLayer, 1);
}

// The bar goes on the frame layer by name: a frozen frame layer cannot be made current, and a bar
// left on the current layer would survive the next run beside the new one.
void InsertTitleBlock(std::string const& folder, std::string const& name, BlockPlacement const& placement)
{
    AcDbObjectId const reference = CArxBlock::Arx_InsertBlock(folder + name, name, placement.position, 1.0, placement.rotation);
    if (!reference.isNull())
        ArxEntity::Arx_ChangeEntLayer(reference, ArxLayer::Arx_FindLayerFromName(kFrameLayer));
}

}

void RunDrawFrame()
{
    std::string blockFolder;
    GetInstallPath(blockFolder);
    blockFolder += "图框\\";

    FrameOptions options;
    if (!RunFrameDialog(options))
        return;

    ArxLayer::Arx_DelLayerEnt(kFrameLayer);
    AcDbObjectId const previousLayer = ArxLayer::Arx_setLayer(kFrameLayer);
    FrameGeometry const frame = LayOutFrame(options.length, options.width, options.landscape, options.basePoint, ArxUCS::Arx_getcCoordinateXangle());
    DrawClosedPolyline(frame.sheetEdge, 0);
    DrawClosedPolyline(frame.innerFrame, kInnerFrameWidth);
    if (options.titleOn == 1)
        InsertTitleBlock(blockFolder + "图签栏\\", options.titleBlock, frame.titleBar);
    if (options.countersignOn == 1)
        InsertTitleBlock(blockFolder + "会签栏\\", options.countersignBlock, frame.countersignBar);
    acdbHostApplicationServices()->workingDatabase()->setClayer(previousLayer);
    acedCommand(RTSTR, "ZOOM", RTSTR, "E", 0);
}
