// Test helpers: small drawings built through the database, and plotted pictures read back pixel by pixel.
#pragma once

#include "host/db/Database.h"
#include "host/plot/CairoPtr.h"
#include "host/plot/ColorIndex.h"

#include <memory>
#include <string>

namespace plot::testing {

// A new drawing with entities added to model space or a block, each on the layer given.
class Sketch {
public:
    Sketch();

    db::Database& database() { return *m_database; }
    // Made when missing, with the colour.
    db::LayerRecord& layer(std::string const& name, int colour = 7);
    db::BlockRecord& block(std::string const& name, base::Point2 origin = {});

    template<typename T>
    T& add(db::LayerRecord& layer, std::unique_ptr<T> entity, db::BlockRecord* block = nullptr)
    {
        T& added = m_database->append(block ? *block : m_database->model_space(), std::move(entity));
        m_database->set_layer(added, layer);
        return added;
    }

private:
    std::unique_ptr<db::Database> m_database;
};

// A PNG file read back with cairo.
class Picture {
public:
    explicit Picture(std::string const& path);

    int width() const;
    int height() const;
    Rgb at(int x, int y) const;
    // Whether any pixel of the rectangle [x0, x1) × [y0, y1) is not white.
    bool has_ink(int x0, int y0, int x1, int y1) const;

private:
    CairoSurface m_surface;
};

// A path for an output file of the test, in the test's temporary folder.
std::string output_path(std::string const& name);

}
