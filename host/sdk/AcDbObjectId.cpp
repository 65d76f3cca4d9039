// Questions an id answers from its database.
#include "host/sdk/AcDbObjectId.h"

#include "host/sdk/Internals.h"

// Both questions resolve the id with erased objects let through: an erased object still counts as
// valid, while an id that doesn't resolve is neither valid nor erased.
bool AcDbObjectId::isValid() const
{
    db::Object* object = nullptr;
    return sdk::Internals::resolve(*this, object, true) == Acad::eOk;
}

bool AcDbObjectId::isErased() const
{
    db::Object* object = nullptr;
    return sdk::Internals::resolve(*this, object, true) == Acad::eOk && object->is_erased();
}
