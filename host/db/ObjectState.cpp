// One copy and one assignment per type of object that has state of its own.
#include "host/db/ObjectState.h"

#include "host/base/Verify.h"
#include "host/db/Arc.h"
#include "host/db/BlockRecord.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Dictionary.h"
#include "host/db/Group.h"
#include "host/db/LayerRecord.h"
#include "host/db/Line.h"
#include "host/db/LinetypeRecord.h"
#include "host/db/LwPolyline.h"
#include "host/db/OpaqueEntity.h"
#include "host/db/OpaqueObject.h"
#include "host/db/OpaqueRecord.h"
#include "host/db/PointEntity.h"
#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"
#include "host/db/UcsRecord.h"
#include "host/db/ViewRecord.h"
#include "host/db/Xrecord.h"

#include <cstddef>
#include <new>
#include <type_traits>

namespace db {

namespace {

// Calls visit with the concrete class of the type, as a std::type_identity.
template<typename Visit>
decltype(auto) with_class_of(ObjectType type, Visit&& visit)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points at a
    // type added without one. The visitor must return the same type for every class, because the
    // function has a single deduced return type.
    switch (type) {
    case ObjectType::LayerRecord: return visit(std::type_identity<LayerRecord> {});
    case ObjectType::LinetypeRecord: return visit(std::type_identity<LinetypeRecord> {});
    case ObjectType::TextStyleRecord: return visit(std::type_identity<TextStyleRecord> {});
    case ObjectType::UcsRecord: return visit(std::type_identity<UcsRecord> {});
    case ObjectType::ViewRecord: return visit(std::type_identity<ViewRecord> {});
    case ObjectType::BlockRecord: return visit(std::type_identity<BlockRecord> {});
    case ObjectType::OpaqueRecord: return visit(std::type_identity<OpaqueRecord> {});
    case ObjectType::Line: return visit(std::type_identity<Line> {});
    case ObjectType::LwPolyline: return visit(std::type_identity<LwPolyline> {});
    case ObjectType::Text: return visit(std::type_identity<Text> {});
    case ObjectType::BlockReference: return visit(std::type_identity<BlockReference> {});
    case ObjectType::Circle: return visit(std::type_identity<Circle> {});
    case ObjectType::Arc: return visit(std::type_identity<Arc> {});
    case ObjectType::Point: return visit(std::type_identity<PointEntity> {});
    case ObjectType::OpaqueEntity: return visit(std::type_identity<OpaqueEntity> {});
    case ObjectType::Dictionary: return visit(std::type_identity<Dictionary> {});
    case ObjectType::Xrecord: return visit(std::type_identity<Xrecord> {});
    case ObjectType::Group: return visit(std::type_identity<Group> {});
    case ObjectType::OpaqueObject: return visit(std::type_identity<OpaqueObject> {});
    // These types have no class to visit; has_own_state names the same three, and the two lists
    // must agree.
    case ObjectType::SymbolTable:
    case ObjectType::BlockBegin:
    case ObjectType::BlockEnd:
        break;
    }
    VERIFY_NOT_REACHED();
}

}

// To be asked before the functions below, which end in VERIFY_NOT_REACHED for a type that gives
// false here.
bool has_own_state(ObjectType type)
{
    return type != ObjectType::SymbolTable && type != ObjectType::BlockBegin && type != ObjectType::BlockEnd;
}

ObjectPtr<> copy_state(Object const& object)
{
    return with_class_of(object.type(), [&]<typename T>(std::type_identity<T>) {
        // Returned as ObjectPtr<> rather than a pointer to T, so that all cases agree on the type.
        // The copy constructor of T also brings along the handle, owner and erased mark.
        return ObjectPtr<>(new T(static_cast<T const&>(object)));
    });
}

// The memory must have room for class_size(object.type()) bytes and be aligned for
// std::max_align_t. The copy's m_in_arena is still false on return; until it is set, ObjectDeleter
// would pass this memory to delete.
Object* copy_state_at(void* memory, Object const& object)
{
    // Without the spelled-out return type each case would return its own T*, and the deduced types
    // would clash.
    return with_class_of(object.type(), [&]<typename T>(std::type_identity<T>) -> Object* {
        // A class with stricter alignment than the arena gives stops the build here instead of
        // being misplaced at run time.
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return ::new (memory) T(static_cast<T const&>(object));
    });
}

// Works from the type alone, so the room can be sized before the copy is made in it.
std::size_t class_size(ObjectType type)
{
    return with_class_of(type, []<typename T>(std::type_identity<T>) { return sizeof(T); });
}

void assign_state(Object& object, Object const& copy)
{
    // The type picks T for both casts below, so a Line assigned from an LwPolyline has to stop
    // here.
    VERIFY(object.type() == copy.type());
    with_class_of(object.type(), [&]<typename T>(std::type_identity<T>) {
        // Runs the assignment of T, which may take less than its copy constructor: the handle and
        // erased mark stay, and a LayerRecord keeps its entity list.
        static_cast<T&>(object) = static_cast<T const&>(copy);
    });
}

}
