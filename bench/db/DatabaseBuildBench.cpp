// Builds a drawing of a million block references in one group, plus texts, and prints time and peak memory.
#include "bench/MillionReferences.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    long const references = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    long const texts = 2'000;

    bench::ReferenceDrawing drawing = bench::prepare_reference_drawing();
    long const baseline = bench::peak_rss_bytes();
    double const seconds = bench::seconds([&] { bench::add_references_and_texts(drawing, references, texts); });
    long const grown = bench::peak_rss_bytes() - baseline;

    std::printf("block references: %ld, texts: %ld, objects: %zu\n", references, texts, drawing.database->object_count());
    std::printf("build time: %.3f s (target under 0.5 s)\n", seconds);
    std::printf("peak memory: %.1f MB above baseline, %.1f bytes per block reference (target at most 300)\n",
        double(grown) / 1e6, double(grown) / double(references));
    return 0;
}
