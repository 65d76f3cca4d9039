// The test drawing builder.
#include "tests/host/db/DrawingBuilder.h"

#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/Text.h"
#include "host/db/UcsRecord.h"
#include "host/db/Xrecord.h"

#include <cstdio>
#include <cstdlib>

namespace db::testing {

// Turns chained calls into records and entities of one database. The builder remembers a current
// layer, an open block and an open group, and add() applies all three to each new entity, so the
// order of calls decides where an entity ends up. This helper unwraps the database's results: on
// an error it prints the message and aborts, so later steps never work with a half-built drawing.
template<typename T>
static T must(base::ErrorOr<T> result)
{
    if (result.is_error()) {
        std::fprintf(stderr, "drawing builder: %s\n", result.error().message().c_str());
        std::abort();
    }
    return result.release_value();
}

// m_layer is initialised from m_database, which works because m_database is declared first in the
// class. Entities added before any layer() call go on the drawing's current layer.
DrawingBuilder::DrawingBuilder()
    : m_database(Database::create_new())
    , m_layer(&m_database->current_layer())
{
}

DrawingBuilder& DrawingBuilder::layer(std::string const& name, int colour)
{
    m_layer = m_database->layers().find(name);
    // The colour applies just to a layer made here. Naming an existing layer selects it and leaves
    // its colour as it was.
    if (!m_layer) {
        m_layer = must(m_database->add_record(m_database->layers(), std::make_unique<LayerRecord>(name)));
        VERIFY(!m_layer->set_colour(colour).is_error());
    }
    return *this;
}

DrawingBuilder& DrawingBuilder::block(std::string const& name, base::Point2 origin)
{
    // There is one open block at a time: a second block() call without end_block() switches to the
    // new block and does not nest it. A name already in use aborts in must().
    m_block = must(m_database->add_record(m_database->blocks(), std::make_unique<BlockRecord>(name)));
    m_block->set_origin(base::Point3(origin));
    return *this;
}

DrawingBuilder& DrawingBuilder::end_block()
{
    m_block = nullptr;
    return *this;
}

DrawingBuilder& DrawingBuilder::group(std::string const& name)
{
    m_group = must(m_database->add_group(name));
    return *this;
}

DrawingBuilder& DrawingBuilder::end_group()
{
    m_group = nullptr;
    return *this;
}

template<typename T>
T& DrawingBuilder::add(std::unique_ptr<T> entity)
{
    // The entity gets its layer before it joins a block, so it is never in the drawing without
    // one.
    m_database->set_layer(*entity, *m_layer);
    // Ownership passes to the database here, so the code below uses the returned reference instead
    // of the emptied pointer.
    T& added = m_database->append(m_block ? *m_block : m_database->model_space(), std::move(entity));
    if (m_group)
        m_group->append(added);
    return added;
}

DrawingBuilder& DrawingBuilder::line(base::Point2 start, base::Point2 end)
{
    add(std::make_unique<Line>(base::Point3(start), base::Point3(end)));
    return *this;
}

DrawingBuilder& DrawingBuilder::polyline(std::vector<base::Point2> const& points, bool closed)
{
    std::vector<LwVertex> vertices;
    for (base::Point2 point : points)
        vertices.push_back({ .point = point });
    add(std::make_unique<LwPolyline>(std::move(vertices), closed));
    return *this;
}

DrawingBuilder& DrawingBuilder::text(base::Point2 insertion, double height, std::string contents)
{
    add(std::make_unique<Text>(base::Point3(insertion), height, std::move(contents)));
    return *this;
}

DrawingBuilder& DrawingBuilder::circle(base::Point2 centre, double radius)
{
    add(std::make_unique<Circle>(base::Point3(centre), radius));
    return *this;
}

DrawingBuilder& DrawingBuilder::insert(std::string const& block_name, base::Point2 position, double scale, double rotation)
{
    // The block must have been defined by an earlier block() call. It may still be open, which is
    // how a test makes a block that refers to itself.
    BlockRecord* const block = m_database->blocks().find(block_name);
    VERIFY(block);
    auto& reference = add(std::make_unique<BlockReference>(*block, base::Point3(position)));
    // One factor serves all three axes. A test that needs unequal factors has to change the
    // reference afterwards.
    reference.scale = { scale, scale, scale };
    reference.rotation = rotation;
    return *this;
}

DrawingBuilder& DrawingBuilder::ucs(std::string const& name, base::Point2 origin, double angle)
{
    must(m_database->add_record(m_database->ucs_table(), std::make_unique<UcsRecord>(name, base::Frame::planar(origin, angle))));
    return *this;
}

DrawingBuilder& DrawingBuilder::xrecord(std::string const& dictionary, std::string const& name, TypedValues values)
{
    Dictionary& root = m_database->named_objects();
    // An existing dictionary is reused, so several xrecords can be filed in the same one by
    // repeated calls.
    auto* folder = m_database->lookup_as<Dictionary>(root, dictionary);
    if (!folder)
        folder = must(m_database->add_to_dictionary(root, dictionary, std::make_unique<Dictionary>()));
    must(m_database->add_to_dictionary(*folder, name, std::make_unique<Xrecord>(std::move(values))));
    return *this;
}

}
