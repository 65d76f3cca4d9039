// Xrecords over the core's typed values: result-buffer chains in, result-buffer chains out.
#include "host/sdk/AcDbXrecord.h"

#include "host/sdk/AdsName.h"
#include "host/sdk/AdsPoint.h"
#include "host/sdk/Internals.h"

#include "host/db/Xrecord.h"

using sdk::Internals;

namespace {

// Converts one node, choosing the resval member by the kind of its group code. The caller must
// already have checked the code and, for an entity name, resolved it to objectHandle, since this
// function has no database to look names up in.
base::ErrorOr<db::TypedValue> toValue(resbuf const& node, db::Handle objectHandle)
{
    int const code = node.restype;
    ads_u_val const& value = node.resval;
    switch (acutResbufKind(code)) {
    case ResbufKind::String:
        // Handles written as text share the string kind with plain text, so the core's value kind
        // decides whether the text has to parse as hexadecimal. Text that does not parse is an
        // error, which setFromRbChain turns into eInvalidInput.
        if (db::value_kind(code) == db::ValueKind::Handle) {
            std::optional<db::Handle> const handle = db::Handle::from_hex(value.rstring);
            if (!handle)
                return base::Error::from_string("\"" + value.rstring + "\" is not a handle");
            return db::TypedValue::handle(code, *handle);
        }
        return db::TypedValue::text(code, value.rstring);
    case ResbufKind::Short:
        return db::TypedValue::integer(code, value.rint);
    case ResbufKind::Long:
        return db::TypedValue::integer(code, value.rlong);
    case ResbufKind::Int64:
        return db::TypedValue::integer(code, value.rint64);
    case ResbufKind::Real:
        return db::TypedValue::real(code, value.rreal);
    case ResbufKind::Point:
        return db::TypedValue::point(code, sdk::pointOf(value.rpoint));
    case ResbufKind::Name:
        return db::TypedValue::handle(code, objectHandle);
    // Codes without a value kind must be stopped by the caller's group code check; one that
    // arrives here ends in the assertion below.
    case ResbufKind::None:
        break;
    }
    VERIFY_NOT_REACHED();
}

// The handle an entity name stands for, when it names an object of the database.
Acad::ErrorStatus handleOfName(ads_name const name, AcDbDatabase const* database, db::Handle& handle)
{
    // A null name is legal and leaves handle as the caller initialised it, which for
    // setFromRbChain is a default handle.
    if (name[0] == 0)
        return Acad::eOk;
    AcDbObjectId id;
    // A handle has meaning only within its own database, so a name from another one is refused
    // rather than stored as a handle that could match an unrelated object.
    if (acdbGetObjectId(id, name) != Acad::eOk || id.database() != database)
        return Acad::eWrongDatabase;
    handle = Internals::handleOf(id);
    return Acad::eOk;
}

ResbufChain toChain(db::TypedValues const& values, AcDbDatabase const& database)
{
    sdk::detail::ChainBuilder builder;
    for (db::TypedValue const& value : values) {
        resbuf& node = builder.append(value.code());
        switch (value.kind()) {
        case db::ValueKind::String:
        case db::ValueKind::Binary:
            node.resval.rstring = value.as_text();
            break;
        case db::ValueKind::Real:
            node.resval.rreal = value.as_real();
            break;
        case db::ValueKind::Point:
            sdk::copyPoint(value.as_point(), node.resval.rpoint);
            break;
        case db::ValueKind::Int16:
        case db::ValueKind::Int32:
        case db::ValueKind::Int64:
        case db::ValueKind::Bool:
            sdk::detail::setInteger(node, value.as_integer());
            break;
        case db::ValueKind::Handle:
            // A handle leaves in one of two forms, depending on its group code. Handle 0x25
            // becomes hexadecimal text for a string code; otherwise it becomes an entity name with
            // 37 in rlname[0] and the database's serial in rlname[1]. A null handle gets neither
            // number, so the node keeps the name it was created with.
            if (acutResbufKind(value.code()) == ResbufKind::String) {
                node.resval.rstring = value.as_handle().to_hex();
            } else if (value.as_handle()) {
                node.resval.rlname[0] = static_cast<std::int64_t>(value.as_handle().value);
                node.resval.rlname[1] = Internals::serial(database);
            }
            break;
        }
    }
    return builder.release();
}

}

AcDbXrecord::AcDbXrecord()
    : AcDbObject(std::make_unique<db::Xrecord>())
{
}

db::Xrecord& AcDbXrecord::core() const
{
    return static_cast<db::Xrecord&>(coreObject());
}

Acad::ErrorStatus AcDbXrecord::rbChain(ResbufChain& chain) const
{
    // Tested before the database is looked up, so an xrecord without data succeeds even when no
    // database is available.
    if (core().values.empty()) {
        chain = nullptr;
        return Acad::eOk;
    }
    // Entity names carry a database serial, so any non-empty xrecord needs a database, even if
    // none of its values is a handle. On eNoDatabase the caller's chain is left alone.
    AcDbDatabase* const owner = namingDatabase();
    if (!owner)
        return Acad::eNoDatabase;
    chain = toChain(core().values, *owner);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(resbuf const* chain)
{
    return change([&] {
        // Values are gathered in a local list and moved into the record only after the last node
        // has converted, so an early return leaves the old data whole. A null chain skips the loop
        // and stores an empty list.
        db::TypedValues values;
        for (resbuf const* node = chain; node; node = node->rbnext.get()) {
            if (!db::is_valid_group_code(node->restype))
                return Acad::eInvalidInput;
            // Declared inside the loop so that a null name cannot inherit the handle of an earlier
            // node.
            db::Handle objectHandle;
            if (acutResbufKind(node->restype) == ResbufKind::Name) {
                if (Acad::ErrorStatus const status = handleOfName(node->resval.rlname, namingDatabase(), objectHandle); status != Acad::eOk)
                    return status;
            }
            auto value = toValue(*node, objectHandle);
            if (value.is_error())
                return Acad::eInvalidInput;
            values.push_back(value.release_value());
        }
        core().values = std::move(values);
        return Acad::eOk;
    });
}
