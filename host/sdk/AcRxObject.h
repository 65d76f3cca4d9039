// Run-time classes of the SDK: every object the host hands out by name knows its class,
// so a caller can check what it got before casting (isKindOf, cast).
#pragma once

class AcRxClass {
public:
    AcRxClass(char const* name, AcRxClass const* parent)
        : m_name(name)
        , m_parent(parent)
    {
    }
    char const* name() const { return m_name; }
    AcRxClass const* myParent() const { return m_parent; }
    bool isDerivedFrom(AcRxClass const* other) const;

private:
    char const* m_name;
    AcRxClass const* m_parent;
};

class AcRxObject {
public:
    virtual ~AcRxObject() = default;
    static AcRxClass* desc();
    virtual AcRxClass* isA() const { return desc(); }
    bool isKindOf(AcRxClass const* other) const { return isA()->isDerivedFrom(other); }
    static AcRxObject* cast(AcRxObject const* object) { return const_cast<AcRxObject*>(object); }
};

// Declares desc(), isA() and cast() of a class derived from AcRxObject; ACRX_DEFINE_MEMBERS
// defines them in one source file.
#define ACRX_DECLARE_MEMBERS(CLASS)                                                         \
    static AcRxClass* desc();                                                               \
    AcRxClass* isA() const override { return desc(); }                                      \
    static CLASS* cast(AcRxObject const* object)                                            \
    {                                                                                       \
        return object && object->isKindOf(desc()) ? static_cast<CLASS*>(const_cast<AcRxObject*>(object)) : nullptr; \
    }

#define ACRX_DEFINE_MEMBERS(CLASS, PARENT)                   \
    AcRxClass* CLASS::desc()                                 \
    {                                                        \
        static AcRxClass the_class(#CLASS, PARENT::desc());  \
        return &the_class;                                   \
    }
