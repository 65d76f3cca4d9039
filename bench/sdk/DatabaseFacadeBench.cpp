// Appends, walks, opens and groups a million lines through the SDK facade and prints time per entity.
#include "bench/BenchSupport.h"
#include "host/sdk/AcDbBlockTableRecord.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbDictionary.h"
#include "host/sdk/AcDbGroup.h"
#include "host/sdk/AcDbLine.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Runs four timed stages on one database, each a lambda that measure times and reports per entity.
// The first stage fills ids, which the third and fourth use to open the lines again, while the
// second finds them by walking the space. The order matters: the walk counts lines of colour 31,
// and the stage after it recolours them all to 7. Each stage closes what it opened when its
// pointers leave scope, before the next begins.
template<class Step>
void measure(char const* what, long count, Step&& step)
{
    bench::report_per_entity(what, bench::seconds(step), count);
}

// Used inside the timed loops, so its comparison is part of every figure.
void check(Acad::ErrorStatus status)
{
    if (status != Acad::eOk)
        bench::fail(acadErrorStatusText(status));
}

}

int main(int argc, char** argv)
{
    long const count = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    AcDbDatabase database;
    // The argument asks for room up front, so that growing the array weighs little on the append
    // stage; the array itself starts empty.
    AcDbObjectIdArray ids(static_cast<int>(count));

    measure("append lines (new, colour, append, close)", count, [&] {
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database.currentSpaceId(), AcDb::kForWrite);
        for (long i = 0; i < count; ++i) {
            // Declared inside the loop so that each line is closed at the end of its turn, which
            // belongs to the measured work.
            AcDbObjectPointer<AcDbLine> line;
            line.create(AcGePoint3d(0, static_cast<double>(i), 0), AcGePoint3d(10, static_cast<double>(i), 0));
            check(line->setColorIndex(31));
            AcDbObjectId id;
            check(modelSpace->appendAcDbEntity(id, line));
            ids.append(id);
        }
    });

    long walked = 0;
    measure("walk model space, open each for read", count, [&] {
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database.currentSpaceId(), AcDb::kForRead);
        std::unique_ptr<AcDbBlockTableRecordIterator> iterator;
        check(modelSpace->newIterator(iterator));
        for (; !iterator->done(); iterator->step()) {
            AcDbObjectPointer<AcDbEntity> entity;
            check(iterator->getEntity(entity, AcDb::kForRead));
            // Adds 1 only for a line that still has the colour it was appended with, so the total
            // printed at the end equals count when the walk met them all.
            walked += entity->colorIndex() == 31;
        }
    });

    measure("open each by id for write, change colour", count, [&] {
        for (AcDbObjectId const& id : ids) {
            AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
            // The open can fail, so its status is checked before the pointer is used.
            check(line.openStatus());
            check(line->setColorIndex(7));
        }
    });

    measure("one group of every line, opened per append", count, [&] {
        AcDbObjectId groupId;
        {
            // The inner block closes the dictionary and the new group; the loop below could not
            // open the group for write while it was still open here. Only groupId outlives the
            // block.
            AcDbObjectPointer<AcDbDictionary> groups;
            check(database.getGroupDictionary(groups, AcDb::kForWrite));
            AcDbObjectPointer<AcDbGroup> group;
            group.create("all");
            check(groups->setAt("all", group, groupId));
        }
        for (AcDbObjectId const& id : ids) {
            AcDbObjectPointer<AcDbGroup> group(groupId, AcDb::kForWrite);
            check(group->append(id));
        }
    });

    // The peak covers the whole process and all four stages, so the bytes per entity include the
    // group and the id array.
    double const peak = static_cast<double>(bench::peak_rss_bytes());
    std::printf("%ld entities walked, peak memory %.1f MiB (%.0f bytes per entity)\n", walked, peak / (1 << 20), peak / static_cast<double>(count));
}
