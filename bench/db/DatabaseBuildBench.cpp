// Builds a drawing of a million block references in one group, plus texts, and prints time and peak memory.
#include "host/db/BlockReference.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/db/Text.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long peak_rss_bytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

template<typename T>
T must(base::ErrorOr<T> result)
{
    if (result.is_error()) {
        std::fprintf(stderr, "%s\n", result.error().message().c_str());
        std::exit(1);
    }
    return result.release_value();
}

}

int main(int argc, char** argv)
{
    long const references = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    long const texts = 2'000;

    auto database = db::Database::create_new();
    db::BlockRecord& cross = *must(database->add_record(database->blocks(), std::make_unique<db::BlockRecord>("CoorNet")));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { -5, 0 }, base::Point3 { 5, 0 }));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { 0, -5 }, base::Point3 { 0, 5 }));
    db::Group& group = *must(database->add_group("CoorNet"));
    db::LayerRecord& layer = *must(database->add_record(database->layers(), std::make_unique<db::LayerRecord>("A1-B1")));
    if (database->set_current_layer(layer).is_error())
        return 1;
    long const baseline = peak_rss_bytes();

    auto const start = std::chrono::steady_clock::now();
    db::BlockRecord& model = database->model_space();
    for (long i = 0; i < references; ++i) {
        auto& reference = database->append(model, std::make_unique<db::BlockReference>(cross, base::Point3 { double(i % 1000) * 100, double(i / 1000) * 100 }));
        group.append(reference);
    }
    for (long i = 0; i < texts; ++i)
        database->append(model, std::make_unique<db::Text>(base::Point3 { double(i) * 100, -50 }, 2.5, std::to_string(i)));
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long const grown = peak_rss_bytes() - baseline;

    std::printf("block references: %ld, texts: %ld, objects: %zu\n", references, texts, database->object_count());
    std::printf("build time: %.3f s (target under 0.5 s)\n", seconds);
    std::printf("peak memory: %.1f MB above baseline, %.1f bytes per block reference (target at most 300)\n",
        double(grown) / 1e6, double(grown) / double(references));
    return 0;
}
