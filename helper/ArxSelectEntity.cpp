// Selections through the host's selection sets, read out as object ids.
#include "helper/ArxSelectEntity.h"

#include "host/sdk/AcEdPicks.h"
#include "host/sdk/AdsName.h"

namespace {

constexpr char const* kDefaultPrompt = "\n选择对象:";

// A selection set freed when it goes out of scope.
class SelectionSet {
public:
    SelectionSet() = default;
    ~SelectionSet()
    {
        if (m_valid)
            acedSSFree(m_name);
    }
    // Not copyable, because two objects holding the same name would both free the set.
    SelectionSet(SelectionSet const&) = delete;
    SelectionSet& operator=(SelectionSet const&) = delete;

    // Meant for one call per object: a second would overwrite the name of a set not yet freed.
    bool Select(char const* prompt)
    {
        // The host takes a pair of prompts in this mode, one for adding and one for removing
        // objects; both show the same text.
        char const* const prompts[2] = { prompt, prompt };
        // Only RTNORM marks the name as valid, so the destructor does not free a set that was
        // never made.
        m_valid = acedSSGet(":$", prompts, nullptr, nullptr, m_name) == RTNORM;
        return m_valid;
    }
    void ReadIds(AcDbObjectIdArray& entityIds) const
    {
        std::int32_t length = 0;
        acedSSLength(m_name, &length);
        for (std::int32_t index = 0; index < length; ++index) {
            ads_name entity;
            AcDbObjectId entityId;
            // An entry that does not resolve to an object id is skipped, so there can be fewer ids
            // than the set's length.
            if (acedSSName(m_name, index, entity) == RTNORM && acdbGetObjectId(entityId, entity) == Acad::eOk)
                entityIds.append(entityId);
        }
    }

private:
    ads_name m_name { 0, 0 };
    bool m_valid { false };
};

}

int ArxSelectEntity::Arx_SelectEntity(AcDbObjectIdArray& entityIds)
{
    return Arx_SelectEntity(kDefaultPrompt, entityIds);
}

int ArxSelectEntity::Arx_SelectEntity(char const* prompt, AcDbObjectIdArray& entityIds)
{
    entityIds.removeAll();
    SelectionSet selection;
    if (!selection.Select(prompt ? prompt : kDefaultPrompt))
        return 0;
    selection.ReadIds(entityIds);
    // Tested on the ids and not on the set, so a selection in which no entry resolved also gives
    // 0.
    return entityIds.isEmpty() ? 0 : 1;
}
