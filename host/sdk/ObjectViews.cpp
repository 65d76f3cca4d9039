// The facade class that shows each kind of core object.
#include "host/sdk/AcDbArc.h"
#include "host/sdk/AcDbBlockReference.h"
#include "host/sdk/AcDbBlockTableRecord.h"
#include "host/sdk/AcDbCircle.h"
#include "host/sdk/AcDbDictionary.h"
#include "host/sdk/AcDbGroup.h"
#include "host/sdk/AcDbLayerTableRecord.h"
#include "host/sdk/AcDbLine.h"
#include "host/sdk/AcDbPolyline.h"
#include "host/sdk/AcDbSymbolTable.h"
#include "host/sdk/AcDbText.h"
#include "host/sdk/AcDbTextStyleTableRecord.h"
#include "host/sdk/AcDbUCSTableRecord.h"
#include "host/sdk/AcDbViewTableRecord.h"
#include "host/sdk/AcDbXrecord.h"
#include "host/sdk/Internals.h"

namespace sdk {

// Chooses the facade class that shows a core object and constructs it. makeView switches on the
// object's type, and for a symbol table on its kind as well, then has viewAs build the chosen
// class. The new view is not given the core object here, so whoever calls makeView has to connect
// the two.
template<class T>
std::unique_ptr<AcDbObject> Internals::viewAs()
{
    // A class with a nested View tag is built through the constructor taking that tag, any other
    // through its default constructor. The plain new runs with the access rights of Internals,
    // which std::make_unique would not have.
    if constexpr (requires { typename T::View; })
        return std::unique_ptr<AcDbObject>(new T(typename T::View {}));
    else
        return std::unique_ptr<AcDbObject>(new T());
}

std::unique_ptr<AcDbObject> Internals::makeView(db::Object& object)
{
    switch (object.type()) {
    case db::ObjectType::SymbolTable:
        // All symbol tables share one object type, so the kind has to tell them apart; the cast
        // relies on the type just matched.
        switch (static_cast<db::SymbolTable&>(object).kind()) {
        case db::TableKind::BlockRecord:
            return viewAs<AcDbBlockTable>();
        case db::TableKind::Layer:
            return viewAs<AcDbLayerTable>();
        case db::TableKind::TextStyle:
            return viewAs<AcDbTextStyleTable>();
        case db::TableKind::Ucs:
            return viewAs<AcDbUCSTable>();
        case db::TableKind::View:
            return viewAs<AcDbViewTable>();
        // Any other kind is shown through the general table class.
        default:
            return viewAs<AcDbSymbolTable>();
        }
    case db::ObjectType::LayerRecord:
        return viewAs<AcDbLayerTableRecord>();
    case db::ObjectType::TextStyleRecord:
        return viewAs<AcDbTextStyleTableRecord>();
    case db::ObjectType::UcsRecord:
        return viewAs<AcDbUCSTableRecord>();
    case db::ObjectType::ViewRecord:
        return viewAs<AcDbViewTableRecord>();
    case db::ObjectType::BlockRecord:
        return viewAs<AcDbBlockTableRecord>();
    case db::ObjectType::LinetypeRecord:
    case db::ObjectType::OpaqueRecord:
        return viewAs<AcDbSymbolTableRecord>();
    case db::ObjectType::Line:
        return viewAs<AcDbLine>();
    case db::ObjectType::LwPolyline:
        return viewAs<AcDbPolyline>();
    case db::ObjectType::Text:
        return viewAs<AcDbText>();
    case db::ObjectType::BlockReference:
        return viewAs<AcDbBlockReference>();
    case db::ObjectType::Circle:
        return viewAs<AcDbCircle>();
    case db::ObjectType::Arc:
        return viewAs<AcDbArc>();
    // These have no class of their own here and show only what every entity has.
    case db::ObjectType::Point:
    case db::ObjectType::OpaqueEntity:
        return viewAs<AcDbEntity>();
    case db::ObjectType::Dictionary:
        return viewAs<AcDbDictionary>();
    case db::ObjectType::Xrecord:
        return viewAs<AcDbXrecord>();
    case db::ObjectType::Group:
        return viewAs<AcDbGroup>();
    case db::ObjectType::BlockBegin:
    case db::ObjectType::BlockEnd:
    case db::ObjectType::OpaqueObject:
        return viewAs<AcDbObject>();
    }
    // The outer switch has no default, so a type without a case ends here instead of yielding a
    // null view.
    VERIFY_NOT_REACHED();
}

db::BlockRecord& Internals::noBlock()
{
    // Created on the first call and shared by all callers until the program exits.
    static db::BlockRecord none("<no block>");
    return none;
}

}
