// New picks found through a lookup set rather than a search of the list for each one: a round that
// picks a whole large drawing would otherwise take time quadratic in the number of entities.
#include "module/layers/PickedEntities.h"

#include <unordered_set>

int AppendNewPicks(AcDbObjectIdArray& picked, AcDbObjectIdArray const& selection)
{
    std::unordered_set<AcDbObjectId> held(picked.begin(), picked.end());
    int const before = picked.length();
    for (AcDbObjectId const& id : selection)
        if (held.insert(id).second)
            picked.append(id);
    return picked.length() - before;
}
