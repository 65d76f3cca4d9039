// Undo and redo of one step that adds a coordinate grid's worth of block references to one group,
// as DRAWCOORNET does: prints the time of the step, of undo and of redo, and the resident memory
// at each stage. Usage: db_undo_bench [REFERENCES] (default a million). Run in Release.
#include "bench/MillionReferences.h"

#include <cstdio>
#include <cstdlib>

namespace {

void report(char const* stage, double seconds, long baseline)
{
    std::printf("%-28s %8.3f s   resident %7.1f MB above the empty drawing\n", stage, seconds, double(bench::resident_bytes() - baseline) / 1e6);
}

}

int main(int argc, char** argv)
{
    long const references = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    bench::ReferenceDrawing drawing = bench::prepare_reference_drawing();
    db::Database& database = *drawing.database;
    long const baseline = bench::resident_bytes();

    double const step = bench::seconds([&] {
        database.begin_undo_step("DRAWCOORNET");
        database.keep_for_undo(*drawing.group);
        bench::add_references_and_texts(drawing, references, 0);
        database.end_undo_step(100);
    });
    std::size_t const objects = database.object_count();
    std::printf("block references: %ld in one group, objects: %zu\n", references, objects);
    report("the step (recorded)", step, baseline);

    double const undo = bench::seconds([&] {
        if (!database.undo())
            bench::fail("nothing to undo");
    });
    if (database.object_count() != objects - static_cast<std::size_t>(references) || database.group_dictionary().find("CoorNet") == std::nullopt)
        bench::fail("undo did not take the references out and leave the group");
    report("undo (target well under 1 s)", undo, baseline);

    double const redo = bench::seconds([&] {
        if (!database.redo())
            bench::fail("nothing to redo");
    });
    if (database.object_count() != objects)
        bench::fail("redo did not bring every reference back");
    report("redo", redo, baseline);
    return 0;
}
