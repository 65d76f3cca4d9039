// The drawing's site coordinate systems: named UCSs kept through the helper library, three
// parallel lists (names, world origins, A-axis angles in degrees counter-clockwise from the
// world X axis), and the naming counter in the xrecord "jy_zbx_num_xrec" of the dictionary
// "jy_zbx_dict". The world system "X-Y" is never one of the stored systems.
#pragma once

#include "helper/ArxTypes.h"

#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/framework/CString.h"

inline constexpr char const* kWorldCoordinateName = "X-Y";
inline constexpr char const* kCoordinateCounterDictionary = "jy_zbx_dict";
inline constexpr char const* kCoordinateCounterRecord = "jy_zbx_num_xrec";

// The current UCS's name ("UCSNAME"); an unnamed UCS reads as "X-Y". A name that differs from
// "X-Y" in letter case only stays as it is: it names a stored system.
void GetCurrentCoordinateName(CString& name);

// 0 without the record; otherwise its first item's 16-bit value, sign-extended.
void ReadCoordinateCounter(int& counter);
// Creates or replaces the record with the counter's low 16 bits.
void WriteCoordinateCounter(int counter);
// "A%d-B%d" with the counter in both places.
CString CoordinateSystemName(int counter);

// Replace the lists' contents with the stored systems in the helper's order; the 3D form gives
// origins with z = 0. A failed load leaves what the helper left.
void LoadCoordinateSystems(ArxStringArray& names, AcGePoint2dArray& origins, AcGeDoubleArray& angles);
void LoadCoordinateSystems(ArxStringArray& names, AcGePoint3dArray& origins, AcGeDoubleArray& angles);
// One named UCS per entry; a UCS of the same name takes the new values.
void SaveCoordinateSystems(ArxStringArray const& names, AcGePoint2dArray const& origins, AcGeDoubleArray const& angles);
// Removes each named UCS of the list that the drawing holds.
void DeleteCoordinateSystems(ArxStringArray const& names);
