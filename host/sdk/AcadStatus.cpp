// Names of the SDK's status values.
#include "host/sdk/AcadStatus.h"

// Turns a status into the spelling of its enumerator through a switch whose cases come from a
// local macro. The results are string literals: they stay valid for the whole run and must not be
// freed. A value without a case gives a fixed fallback text, so the result is not null.
char const* acadErrorStatusText(Acad::ErrorStatus status)
{
    switch (status) {
// One argument supplies both label and text, so they cannot drift apart: eOk expands to case
// Acad::eOk returning "eOk". A status added to the enumeration needs its own line below.
#define TESSORA_STATUS_NAME(name) \
    case Acad::name:              \
        return #name;
        TESSORA_STATUS_NAME(eOk)
        TESSORA_STATUS_NAME(eInvalidInput)
        TESSORA_STATUS_NAME(eNullObjectId)
        TESSORA_STATUS_NAME(eUnknownHandle)
        TESSORA_STATUS_NAME(eWrongDatabase)
        TESSORA_STATUS_NAME(eNotThatKindOfClass)
        TESSORA_STATUS_NAME(eWasErased)
        TESSORA_STATUS_NAME(eWasOpenForWrite)
        TESSORA_STATUS_NAME(eWasOpenForRead)
        TESSORA_STATUS_NAME(eNotOpenForWrite)
        TESSORA_STATUS_NAME(eAlreadyInDb)
        TESSORA_STATUS_NAME(eNotInDatabase)
        TESSORA_STATUS_NAME(eKeyNotFound)
        TESSORA_STATUS_NAME(eDuplicateKey)
        TESSORA_STATUS_NAME(eDuplicateRecord)
        TESSORA_STATUS_NAME(eInvalidKey)
        TESSORA_STATUS_NAME(eCannotBeErasedByCaller)
        TESSORA_STATUS_NAME(eInvalidIndex)
        TESSORA_STATUS_NAME(eDegenerateGeometry)
        TESSORA_STATUS_NAME(eInvalidExtents)
        TESSORA_STATUS_NAME(eFileNotFound)
        TESSORA_STATUS_NAME(eFileAccessErr)
        TESSORA_STATUS_NAME(eNoDatabase)
        TESSORA_STATUS_NAME(eSelfReference)
#undef TESSORA_STATUS_NAME
    }
    return "eUnknownStatus";
}
