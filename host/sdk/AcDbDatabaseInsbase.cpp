// The insertion base point, which the database keeps among the header variables it does not model.
#include "host/sdk/AcDbDatabase.h"

#include "host/sdk/Internals.h"

#include "host/base/AsciiCase.h"
#include "host/base/NumberParsing.h"

AcGePoint3d AcDbDatabase::insbase() const
{
    AcGePoint3d base;
    for (db::HeaderVariable const& variable : m_core->header().others) {
        if (!base::equals_ignoring_ascii_case(variable.name, "$INSBASE"))
            continue;
        // Groups 10, 20 and 30 hold x, y and z.
        for (db::Tag const& tag : variable.tags) {
            double* const coordinate = tag.code == 10 ? &base.x : tag.code == 20 ? &base.y : tag.code == 30 ? &base.z : nullptr;
            if (auto const value = base::parse_real(tag.value); coordinate && value)
                *coordinate = *value;
        }
    }
    return base;
}
