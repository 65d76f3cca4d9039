// Kind checks by opening the id as the class asked about.
#include "helper/ArxJudgeClass.h"

#include "host/sdk/AcDbLine.h"
#include "host/sdk/AcDbPolyline.h"
#include "host/sdk/AcRxDynamicLinker.h"

namespace {

// The typed open does the whole test: it fails for a null or erased id and for an object of
// another class, so a 0 does not say which of these it was.
template<class T>
int IsLive(AcDbObjectId id)
{
    AcDbObjectPointer<T> object(id, AcDb::kForRead);
    return object.openStatus() == Acad::eOk ? 1 : 0;
}

}

int ArxJudgeClass::Arx_JudgeIsAcDbLine(AcDbObjectId id)
{
    return IsLive<AcDbLine>(id);
}

int ArxJudgeClass::Arx_JudgeIsPolyline(AcDbObjectId id)
{
    return IsLive<AcDbPolyline>(id);
}

int ArxJudgeClass::Arx_JudgeisModuleLoaded(std::string const& fileName)
{
    return acrxAppIsLoaded(fileName.c_str()) ? 1 : 0;
}
