// Blocks from drawing files, and references to blocks in model space.
#pragma once

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AcGePoint3d.h"

#include <string>

class CArxBlock {
public:
    // Defines the block from the model space of the DXF drawing at the platform path (any
    // extension), its $INSBASE as base point, unless a block of that name exists (it is reused,
    // not redefined), and inserts a reference on the current layer in model space at the world
    // position, scaled and turned (radians). A missing file gives a null id and draws nothing; a
    // file that cannot be read as DXF (a binary DWG) too, with a message naming the file.
    static AcDbObjectId Arx_InsertBlock(std::string const& drawingPath, std::string const& blockName, AcGePoint2d const& position, double scale, double rotation);
    // A reference of the block in model space on the current layer; null for an id that is not a
    // live block definition.
    static AcDbObjectId Arx_addblockspace(AcDbObjectId blockId, AcGePoint3d const& position, double scale, double rotation);
};
