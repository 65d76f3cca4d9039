// The root of the run-time class tree.
#include "host/sdk/AcRxObject.h"

bool AcRxClass::isDerivedFrom(AcRxClass const* other) const
{
    for (AcRxClass const* c = this; c; c = c->myParent()) {
        if (c == other)
            return true;
    }
    return false;
}

AcRxClass* AcRxObject::desc()
{
    static AcRxClass the_class("AcRxObject", nullptr);
    return &the_class;
}
