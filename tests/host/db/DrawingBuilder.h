// Builds small drawings for tests: DrawingBuilder{}.layer("A").line({0,0},{10,0}).build().
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Database.h"
#include "host/db/TypedValue.h"

#include <memory>
#include <string>
#include <vector>

namespace db::testing {

// Entities go to model space on the layer last named, or into the block opened with block();
// between group() and end_group() they also join that group. A step that the database
// refuses stops the test program: a fixture that cannot be built is a broken test.
class DrawingBuilder {
public:
    DrawingBuilder();

    // Makes the layer (colour 7 unless given) when missing; following entities go on it.
    DrawingBuilder& layer(std::string const& name, int colour = 7);
    // Following entities go into a new block definition with this origin until end_block().
    DrawingBuilder& block(std::string const& name, base::Point2 origin = {});
    DrawingBuilder& end_block();
    // Following entities also join a new group of that name until end_group().
    DrawingBuilder& group(std::string const& name);
    DrawingBuilder& end_group();

    DrawingBuilder& line(base::Point2 start, base::Point2 end);
    DrawingBuilder& polyline(std::vector<base::Point2> const& points, bool closed = false);
    DrawingBuilder& text(base::Point2 insertion, double height, std::string contents);
    DrawingBuilder& circle(base::Point2 centre, double radius);
    DrawingBuilder& insert(std::string const& block_name, base::Point2 position, double scale = 1, double rotation = 0);

    // A named UCS with its X axis at angle radians from the world X axis.
    DrawingBuilder& ucs(std::string const& name, base::Point2 origin, double angle = 0);
    // An xrecord under the named-object dictionary: in dictionary `dictionary` (made when missing), entry `name`.
    DrawingBuilder& xrecord(std::string const& dictionary, std::string const& name, TypedValues values);

    // The database as built so far; entities added last are at the back of their block.
    Database& database() { return *m_database; }
    std::unique_ptr<Database> build() { return std::move(m_database); }

private:
    template<typename T>
    T& add(std::unique_ptr<T> entity);

    std::unique_ptr<Database> m_database;
    LayerRecord* m_layer { nullptr };
    BlockRecord* m_block { nullptr };
    Group* m_group { nullptr };
};

}
