// The DRAWCOORNET command's body: the grid dialog, then the one generator its choices name.
#include "module/grid/DrawCoorNet.h"

#include "module/grid/CrossGrid.h"
#include "module/grid/DlgCoorNet.h"
#include "module/grid/LineGrid.h"
#include "module/ui/ModalDialogRun.h"

namespace {

constexpr int kCrossGrid = 1;

}

void RunDrawCoorNet()
{
    ModalDialogRun<CDlgCoorNet>([](CDlgCoorNet& dialog) {
        // The grid keeps to multiples of the spacing from the origin of its system.
        AcGePoint3d const origin(0, 0, 0);
        if (!dialog.m_frameId.isNull())
            DrawFramedLineGrid(dialog.m_spacing, origin, dialog.m_frameId, dialog.m_systemName, dialog.m_isWorldSystem);
        else if (dialog.m_gridType == kCrossGrid)
            DrawCrossGrid(dialog.m_spacing, origin, dialog.m_lowerLeft, dialog.m_upperRight, dialog.m_systemName, dialog.m_isWorldSystem);
        else
            DrawLineGrid(dialog.m_spacing, origin, dialog.m_lowerLeft, dialog.m_upperRight, dialog.m_systemName, dialog.m_isWorldSystem);
    });
}
