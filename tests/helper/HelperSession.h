// A host with one drawing open and the helper loaded through the real loader, with a scripted user:
// what the add-on's process looks like when it calls the helper.
#pragma once

#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/Internals.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/support/InProcessHost.h"

#include <gtest/gtest.h>

#include <string_view>

class HelperSession : public host_test::InProcessHost {
public:
    explicit HelperSession(db::testing::DrawingBuilder& builder, std::string_view script = "")
        : InProcessHost(script, builder.build())
    {
        EXPECT_TRUE(load("KestArxBase.arx"));
    }

    AcDbDatabase& database() { return *acdbHostApplicationServices()->workingDatabase(); }
    AcDbObjectId idOf(db::Object const* object) { return sdk::Internals::idOf(database(), object); }
    // The id of the entity appended last to model space.
    AcDbObjectId lastEntity() { return idOf(drawing().model_space().all_entities().back()); }
};
