// The header variables of a drawing: typed ones the host uses, the others kept as read.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Extras.h"

#include <string>
#include <vector>

namespace db {

// A variable the database does not model: its name ("$ANGBASE") and its tags as DXF text.
struct HeaderVariable {
    std::string name;
    Tags tags;
    bool operator==(HeaderVariable const&) const = default;
};

// The current UCS ($UCSNAME, $UCSORG, $UCSXDIR, $UCSYDIR); an empty name is an unnamed UCS.
struct CurrentUcs {
    std::string name;
    base::Frame frame {};
    bool operator==(CurrentUcs const&) const = default;
};

// The current layer ($CLAYER) and text style ($TEXTSTYLE) are records: see Database.
struct Header {
    CurrentUcs ucs;
    // $LUPREC: decimal places of linear units, 0 to 8.
    int linear_precision { 4 };
    // $DIMZIN: zero suppression; 8 drops trailing zeros.
    int dimension_zero_suppression { 8 };
    // $INSUNITS: 4 millimetres, 6 metres.
    int insertion_units { 4 };
    // $MEASUREMENT: 0 imperial, 1 metric.
    int measurement { 1 };
    // $EXTMIN, $EXTMAX; an empty drawing has min +1e20 and max -1e20.
    base::Point3 extents_min { 1e20, 1e20, 1e20 };
    base::Point3 extents_max { -1e20, -1e20, -1e20 };
    // Every other variable, in file order.
    std::vector<HeaderVariable> others;
    bool operator==(Header const&) const = default;
};

}
