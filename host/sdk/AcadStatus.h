// The status every database call of the SDK returns; eOk is success.
#pragma once

namespace Acad {

enum ErrorStatus {
    eOk = 0,
    eInvalidInput,
    eNullObjectId,
    eUnknownHandle,
    eWrongDatabase,
    eNotThatKindOfClass,
    eWasErased,
    eWasOpenForWrite,
    eWasOpenForRead,
    eNotOpenForWrite,
    eAlreadyInDb,
    eNotInDatabase,
    eKeyNotFound,
    eDuplicateKey,
    eDuplicateRecord,
    eInvalidKey,
    eCannotBeErasedByCaller,
    eInvalidIndex,
    eDegenerateGeometry,
    eInvalidExtents,
    eFileNotFound,
    eFileAccessErr,
    eNoDatabase,
    eSelfReference,
};

}

// A short English name of the status, for messages: "eOk", "eWasErased".
char const* acadErrorStatusText(Acad::ErrorStatus status);
