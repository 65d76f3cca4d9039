// The SETCOORDINATE command's body: the drawing's systems into the manager, and on OK back to
// the drawing in an order that keeps the current UCS valid throughout.
#include "module/coords/SetCoordinate.h"

#include "module/coords/CoordinateActivation.h"
#include "module/coords/CoordinateStore.h"
#include "module/coords/DlgCoordinate.h"
#include "module/ui/ModalDialogRun.h"

void RunSetCoordinate()
{
    ArxStringArray names;
    AcGePoint2dArray origins(0, 8);
    AcGeDoubleArray angles(0, 8);
    LoadCoordinateSystems(names, origins, angles);
    CString currentName;
    GetCurrentCoordinateName(currentName);
    int counter = 0;
    ReadCoordinateCounter(counter);
    ModalDialogRunPrepared<CDlgCoordinate>(
        [&](CDlgCoordinate& dialog) { dialog.SetData(names, origins, angles, currentName, counter); },
        [&](CDlgCoordinate const& dialog) {
            ArxStringArray deletedNames;
            dialog.GetData(names, origins, angles, currentName, counter);
            dialog.GetDeletedNames(deletedNames);
            // A new system exists before it is made current, and a deleted one goes only after
            // the current system has moved off it.
            SaveCoordinateSystems(names, origins, angles);
            WriteCoordinateCounter(counter);
            ActivateCoordinateSystem(currentName);
            DeleteCoordinateSystems(deletedNames);
        });
}
