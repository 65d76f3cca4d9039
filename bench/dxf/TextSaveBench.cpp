// Saving a text of a megabyte in scripts the written code page holds and in scripts it lacks, whose
// characters are written as escapes: the time must grow with the text's length, whatever its script.
#include "bench/BenchSupport.h"
#include "host/db/Database.h"
#include "host/db/Text.h"
#include "host/dxf/Writer.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t text_bytes = std::size_t { 1 } << 20;

std::string repeated(std::string_view piece, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() + piece.size() <= bytes)
        text += piece;
    return text;
}

}

int main()
{
    struct Script {
        char const* name;
        std::string_view piece;
    };
    Script const scripts[] {
        { "Thai (escaped)", "ภาษาไทย" },
        { "emoji (escaped pairs)", "😀🌏" },
        { "Chinese (in the code page)", "中文地图" },
        { "Cyrillic (in the code page)", "Карта" },
        { "Latin", "site plan " },
    };
    std::printf("one TEXT of %zu bytes, saved as R2000 (target: well under 0.2 s each)\n", text_bytes);
    for (Script const& script : scripts) {
        auto database = db::Database::create_new();
        database->append(database->model_space(), std::make_unique<db::Text>(base::Point3 {}, 2.5, repeated(script.piece, text_bytes)));
        std::size_t saved_bytes = 0;
        double const time = bench::seconds([&] { saved_bytes = bench::must(dxf::write_drawing_to_string(*database)).size(); });
        std::printf("%-30s %7.3f s  %7.1f MB written\n", script.name, time, double(saved_bytes) / 1e6);
    }
    return 0;
}
