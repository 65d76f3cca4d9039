// A named view: what part of the drawing a viewport shows, and from where.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/SymbolRecord.h"

namespace db {

class ViewRecord final : public SymbolRecord {
public:
    static constexpr ObjectType object_type = ObjectType::ViewRecord;

    explicit ViewRecord(std::string name)
        : SymbolRecord(object_type, std::move(name))
    {
    }

    // Centre in display coordinates; height and width in drawing units.
    base::Point2 centre {};
    double height { 1 };
    double width { 1 };
    // From the target towards the viewer, world coordinates.
    base::Vector3 direction { 0, 0, 1 };
    base::Point3 target {};
    double lens_length { 50 };
    double front_clip { 0 };
    double back_clip { 0 };
    // Radians.
    double twist { 0 };
    // Bits of DXF group 71 (perspective, clipping).
    int view_mode { 0 };
};

}
