// A layer: colour, visibility, freezing, locking and line weight.
#pragma once

#include "host/sdk/AcDbSymbolTableRecord.h"

namespace db {
class LayerRecord;
}

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    AcDbLayerTableRecord();

    // 1 to 255; whether the layer is off is kept apart.
    int colorIndex() const;
    // eInvalidInput outside 1 to 255.
    Acad::ErrorStatus setColorIndex(int colorIndex);
    bool isOff() const;
    Acad::ErrorStatus setIsOff(bool off);
    bool isFrozen() const;
    // eInvalidInput when freezing the current layer.
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isLocked() const;
    Acad::ErrorStatus setIsLocked(bool locked);
    AcDb::LineWeight lineWeight() const;
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight lineWeight);
    // Whether any entity is on the layer, in any block.
    bool isInUse() const;

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbLayerTableRecord(View) { }
    db::LayerRecord& core() const;
};
