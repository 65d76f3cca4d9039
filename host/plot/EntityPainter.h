// Paints a drawing's model space onto a canvas: entities by type, block references expanded,
// colours and visibility resolved through layers and references.
#pragma once

#include "host/db/BlockTransform.h"
#include "host/db/Entity.h"
#include "host/db/Extents.h"
#include "host/plot/Canvas.h"
#include "host/plot/PaperPens.h"
#include "host/plot/TextPainter.h"

namespace db {
class BlockRecord;
class Database;
class Entity;
class LayerRecord;
class LwPolyline;
}

namespace plot {

// Entities on off or frozen layers are left out; a block reference on a layer that is off still
// shows what its block holds on other layers. Inside a block, an entity on layer "0" takes the
// reference's layer (its colour and visibility), and ByBlock takes the reference's colour;
// outside any block ByBlock prints as colour 7. Lineweights resolve alike, ByBlock outside any
// block as Default. An entity that falls below a pixel is one dot,
// and one outside the picture costs only its box.
class EntityPainter {
public:
    EntityPainter(Canvas& canvas, TextPainter& texts, PaperPens const& pens, db::Affine2 to_pixels);

    void paint_model_space(db::Database const& database);

private:
    // What the references around an entity hand down to it.
    struct Inherited {
        db::LayerRecord const* layer { nullptr };
        int colour { 7 };
        int lineweight { db::lineweight_default };
        int depth { 0 };
    };

    void paint_block(db::BlockRecord const& block, db::Affine2 const& to_pixels, Inherited const& inherited);
    void paint_entity(db::Entity const& entity, db::Affine2 const& to_pixels, Inherited const& inherited);
    void paint_polyline(db::LwPolyline const& polyline, db::Affine2 const& to_pixels, Rgb rgb, int lineweight);

    Canvas& m_canvas;
    TextPainter& m_texts;
    PaperPens const& m_pens;
    db::Affine2 m_to_pixels;
    db::Box2 m_picture;
    db::ExtentsCalculator m_extents;
};

}
