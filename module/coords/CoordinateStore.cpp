// The site coordinate systems through the helper library's UCS and dictionary operations, and
// the current system through the host's "UCSNAME".
#include "module/coords/CoordinateStore.h"

#include "helper/ArxDistionary.h"
#include "helper/ArxUCS.h"

#include "host/sdk/AcEdSysVar.h"
#include "host/sdk/Resbuf.h"

#include <cstdint>

namespace {

// The DXF group code of a 16-bit signed integer.
constexpr int kInt16Group = 70;

}

void GetCurrentCoordinateName(CString& name)
{
    resbuf value;
    acedGetVar("UCSNAME", &value);
    name.Format("%s", value.resval.rstring.c_str());
    if (name == "")
        name = kWorldCoordinateName;
}

void ReadCoordinateCounter(int& counter)
{
    counter = 0;
    ResbufChain data;
    ArxDistionary::Arx_ReadNamedObjDict(kCoordinateCounterDictionary, kCoordinateCounterRecord, data);
    if (!data)
        return;
    counter = data->resval.rint;
    acutRelRb(data);
}

void WriteCoordinateCounter(int counter)
{
    ResbufChain data = acutNewRb(kInt16Group);
    // The record holds 16 bits: 32768 is stored, and read back, as -32768.
    data->resval.rint = static_cast<std::int16_t>(static_cast<std::uint16_t>(counter & 0xFFFF));
    ArxDistionary::Arx_AddNamedObjDict(kCoordinateCounterDictionary, kCoordinateCounterRecord, data.get());
    acutRelRb(data);
}

CString CoordinateSystemName(int counter)
{
    CString name;
    name.Format("A%d-B%d", counter, counter);
    return name;
}

void LoadCoordinateSystems(ArxStringArray& names, AcGePoint2dArray& origins, AcGeDoubleArray& angles)
{
    ArxUCS::Arx_getAllCoordinate(names, origins, angles);
}

void LoadCoordinateSystems(ArxStringArray& names, AcGePoint3dArray& origins, AcGeDoubleArray& angles)
{
    ArxUCS::Arx_getAllCoordinate(names, origins, angles);
}

void SaveCoordinateSystems(ArxStringArray const& names, AcGePoint2dArray const& origins, AcGeDoubleArray const& angles)
{
    ArxUCS::Arx_setAllCoordinate(names, origins, angles);
}

void DeleteCoordinateSystems(ArxStringArray const& names)
{
    ArxUCS::Arx_DelCoordinate(names);
}
