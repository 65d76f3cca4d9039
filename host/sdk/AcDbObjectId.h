// Object ids: which object of which database, as a value that stays valid while its database lives.
#pragma once

#include "host/sdk/AcArray.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class AcDbDatabase;
namespace sdk {
class Internals;
}

class AcDbObjectId {
public:
    constexpr AcDbObjectId() = default;

    bool isNull() const { return m_handle == 0; }
    // Null for the null id.
    AcDbDatabase* database() const { return m_database; }
    // The object's DXF handle; 0 for the null id.
    std::uint64_t handleValue() const { return m_handle; }
    // Whether the id names an object of its database (erased or not).
    bool isValid() const;
    bool isErased() const;

    bool operator==(AcDbObjectId const&) const = default;
    bool operator<(AcDbObjectId const& other) const { return m_database == other.m_database ? m_handle < other.m_handle : std::less<> {}(m_database, other.m_database); }

    static AcDbObjectId const kNull;

private:
    friend class sdk::Internals;
    constexpr AcDbObjectId(AcDbDatabase* database, std::uint64_t handle)
        : m_database(database)
        , m_handle(handle)
    {
    }

    AcDbDatabase* m_database { nullptr };
    std::uint64_t m_handle { 0 };
};

inline constexpr AcDbObjectId AcDbObjectId::kNull {};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

template<>
struct std::hash<AcDbObjectId> {
    std::size_t operator()(AcDbObjectId const& id) const noexcept { return std::hash<std::uint64_t> {}(id.handleValue()) ^ std::hash<void const*> {}(id.database()); }
};
