// Questions about ids and the host: what kind of entity, whether an application is loaded.
#pragma once

#include "host/sdk/AcDbObjectId.h"

#include <string>

class ArxJudgeClass {
public:
    // Non-zero for a live line / light-weight polyline.
    static int Arx_JudgeIsAcDbLine(AcDbObjectId id);
    static int Arx_JudgeIsPolyline(AcDbObjectId id);
    // Whether the host's list of loaded applications holds the file name ("KestArxBase.arx"),
    // letter case ignored.
    static int Arx_JudgeisModuleLoaded(std::string const& fileName);
};
