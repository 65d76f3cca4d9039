// Run-time class information of framework objects: a class's name and its base, for kind checks
// and for the names bars are remembered under.
#pragma once

#include "host/sdk/framework/AfxTypes.h"

struct CRuntimeClass {
    char const* m_lpszClassName;
    CRuntimeClass const* m_pBaseClass;

    BOOL IsDerivedFrom(CRuntimeClass const* base) const
    {
        for (CRuntimeClass const* c = this; c; c = c->m_pBaseClass)
            if (c == base)
                return TRUE;
        return FALSE;
    }
};

#define RUNTIME_CLASS(theClass) (&theClass::class##theClass)

#define DECLARE_DYNAMIC(theClass)                     \
public:                                               \
    static CRuntimeClass const class##theClass;       \
    CRuntimeClass const* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(theClass, baseClass)                                           \
    CRuntimeClass const theClass::class##theClass { #theClass, RUNTIME_CLASS(baseClass) }; \
    CRuntimeClass const* theClass::GetRuntimeClass() const { return RUNTIME_CLASS(theClass); }
