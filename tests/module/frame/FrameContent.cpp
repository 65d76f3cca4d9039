// Model-space entities written out for comparison in the frame tests.
#include "tests/module/frame/FrameContent.h"

#include "host/db/BlockRecord.h"
#include "host/db/BlockReference.h"
#include "host/db/LayerRecord.h"
#include "host/db/LwPolyline.h"

#include <cmath>
#include <cstdio>

namespace module_test {

namespace {

// Turns each model-space entity into one line of text, so that tests can compare a drawing as a
// list of strings. model_space_content walks the entities in stored order, and described picks the
// form by type and writes coordinates through point and number. number rounds to 1e-9, prints at
// most ten significant digits and turns a negative zero into 0, so -1e-12 reads 0 and not -0.
std::string number(double value)
{
    char text[32];
    double const rounded = std::round(value * 1e9) / 1e9;
    std::snprintf(text, sizeof text, "%.10g", rounded == 0 ? 0.0 : rounded);
    return text;
}

std::string point(double x, double y)
{
    return number(x) + "," + number(y);
}

std::string described(db::Entity const& entity)
{
    std::string const layer = entity.layer() ? entity.layer()->name() : "?";
    // The type tag is checked before the cast, which is itself unchecked.
    if (entity.type() == db::ObjectType::LwPolyline) {
        auto const& polyline = static_cast<db::LwPolyline const&>(entity);
        std::string text = "LWPOLYLINE " + layer + (polyline.closed ? " closed" : " open") + " width " + number(polyline.constant_width) + ":";
        for (db::LwVertex const& vertex : polyline.vertices)
            text += " " + point(vertex.point.x, vertex.point.y);
        return text;
    }
    if (entity.type() == db::ObjectType::BlockReference) {
        auto const& reference = static_cast<db::BlockReference const&>(entity);
        // The x factor stands for the whole scale; y and z do not show in the comparison.
        return "INSERT " + layer + " " + reference.block().name() + " at " + point(reference.position.x, reference.position.y)
            + " rotation " + number(reference.rotation) + " scale " + number(reference.scale.x);
    }
    return "entity " + layer;
}

}

std::vector<std::string> model_space_content(db::Database& drawing)
{
    std::vector<std::string> content;
    for (db::Entity const* entity : drawing.model_space().entities())
        content.push_back(described(*entity));
    return content;
}

}
