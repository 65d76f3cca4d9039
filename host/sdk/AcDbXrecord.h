// An xrecord: a chain of values filed in a dictionary, typed by their DXF group codes.
#pragma once

#include "host/sdk/AcDbObject.h"
#include "host/sdk/Resbuf.h"

namespace db {
class Xrecord;
}

class AcDbXrecord : public AcDbObject {
public:
    AcDbXrecord();

    // A copy of the data, owned by the caller; empty for an xrecord without data. Entity names
    // stand for objects of the xrecord's naming database (its own, or for a new one the working one).
    Acad::ErrorStatus rbChain(ResbufChain& chain) const;
    // Replaces the data with the chain's values; the caller keeps the chain. Each node's type must
    // be a DXF group code (0 to 1071): eInvalidInput names no node, so nothing changes on a bad
    // chain. Entity names must be of its naming database (eWrongDatabase). A null chain empties it.
    Acad::ErrorStatus setFromRbChain(resbuf const* chain);

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbXrecord(View) { }
    db::Xrecord& core() const;
};
