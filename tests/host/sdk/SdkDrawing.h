// A drawing made with the drawing builder, shown through the facade as the working database.
#pragma once

#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/Internals.h"
#include "tests/host/db/DrawingBuilder.h"

#include <memory>

class SdkDrawing {
public:
    explicit SdkDrawing(db::testing::DrawingBuilder& builder)
        : m_core(builder.build())
        , m_database(std::make_unique<AcDbDatabase>(*m_core))
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_database.get());
    }

    db::Database& core() { return *m_core; }
    AcDbDatabase& database() { return *m_database; }
    AcDbObjectId idOf(db::Object const* object) const { return sdk::Internals::idOf(*m_database, object); }
    // The id of the entity appended last to model space.
    AcDbObjectId lastEntity() const { return idOf(m_core->model_space().all_entities().back()); }

private:
    std::unique_ptr<db::Database> m_core;
    // Declared last, so it goes (and stops being the working database) before the drawing.
    std::unique_ptr<AcDbDatabase> m_database;
};
