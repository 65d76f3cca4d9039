// The BLOCKS and ENTITIES sections: block definitions and the entities of every block.
#include "host/dxf/DrawingLoader.h"

#include "host/base/AsciiCase.h"
#include "host/db/Arc.h"
#include "host/db/BlockBoundary.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/OpaqueEntity.h"
#include "host/db/PointEntity.h"
#include "host/db/Text.h"

#include <algorithm>


namespace dxf {

namespace {

// R12 names its layout blocks with a dollar sign.
constexpr std::string_view r12_model_space_name = "$MODEL_SPACE";
constexpr std::string_view r12_paper_space_name = "$PAPER_SPACE";

// TEXT alignments the database models: 72 from Left to Fit, 73 from Baseline to Top. Others stay as read.
bool is_alignment(int code, int value) { return value >= 0 && value <= (code == 72 ? 5 : 3); }

// LWPOLYLINE group 70.
constexpr int closed_polyline_flag = 1;

// Asked of every entity: the first letter rules out most types before any comparison.
bool is_sub_entity(std::string_view type)
{
    // An empty type becomes '\0', which matches no case, so front() is not called on an empty
    // view.
    switch (type.empty() ? '\0' : type.front()) {
    case 'A':
        return type == "ATTRIB";
    case 'V':
        return type == "VERTEX";
    case 'S':
        return type == "SEQEND";
    }
    return false;
}

// The properties of AcDbEntity, read wherever they stand (R12 has no subclasses).
struct EntityProperties {
    // These point into the tags of the record being read, so they must not outlive it. Null means
    // the group was absent. When a group repeats, the last one wins, since each match overwrites
    // its slot.
    Tag const* layer { nullptr };
    Tag const* linetype { nullptr };
    Tag const* colour { nullptr };
    Tag const* lineweight { nullptr };
    bool in_paper_space { false };

    // Where the tag of a property goes (8, 6, 62, 370); null for other codes.
    Tag const** slot_for(int code)
    {
        switch (code) {
        case 8:
            return &layer;
        case 6:
            return &linetype;
        case 62:
            return &colour;
        case 370:
            return &lineweight;
        }
        return nullptr;
    }
};

}

// m_open_block carries the state between records: read_block_begin sets it, the entities that
// follow go to that block, and read_block_end clears it. An entity with no open block is an error,
// and so is a section that ends while a block is still open.
base::ErrorOr<void> DrawingLoader::read_blocks()
{
    TRY(for_each_record("BLOCKS", [&](Record const& record) -> base::ErrorOr<void> {
        if (record.type() == "BLOCK")
            return read_block_begin(record);
        if (record.type() == "ENDBLK")
            return read_block_end(record);
        if (!m_open_block)
            return m_reader.error_at(record.head, "a " + std::string(record.type()) + " entity outside a BLOCK definition");
        return read_entity(record, m_open_block);
    }));
    if (m_open_block)
        return error_here("block \"" + m_open_block->name() + "\" has no ENDBLK");
    return {};
}

// Looks a block up by name. When it is missing, create decides between adding a new record and
// returning null without an error, so a caller that may pass false has to check for null. The tag
// is needed only to place an error message.
base::ErrorOr<db::BlockRecord*> DrawingLoader::block_named(Tag const& where, std::string name, bool create)
{
    // Tested before the table lookup, so that R12's own names lead to the layout blocks instead of
    // creating ordinary blocks called $MODEL_SPACE or $PAPER_SPACE.
    if (is_r12() && base::equals_ignoring_ascii_case(name, r12_model_space_name))
        return &layout_block(false);
    if (is_r12() && base::equals_ignoring_ascii_case(name, r12_paper_space_name))
        return &layout_block(true);
    auto& blocks = static_cast<db::BlockTable&>(table(db::TableKind::BlockRecord));
    if (db::BlockRecord* found = blocks.find(name))
        return found;
    if (!create)
        return nullptr;
    auto added = database_for_new_objects().add_record(blocks, std::make_unique<db::BlockRecord>(std::move(name)));
    if (added.is_error())
        return m_reader.error_at(where, added.error().message());
    return added.release_value();
}

// R12 has no block records: a block record is made for each BLOCK, with its markers; a later
// release's BLOCK finds the record its table gave.
base::ErrorOr<void> DrawingLoader::read_block_begin(Record const& record)
{
    if (m_open_block)
        return m_reader.error_at(record.head, "a BLOCK starts inside block \"" + m_open_block->name() + "\", before its ENDBLK");
    CommonPart common = TRY(split_common(record));
    Leftovers leftovers(*this, false);
    Tag const* name_tag = nullptr;
    base::Point3 origin {};
    int flags = 0;
    for (std::size_t i = 0; i < common.body.size(); ++i) {
        Tag const& tag = common.body[i];
        // Only the first group 2 gives the name; a second one falls through to the leftovers. For
        // groups 70 and 10 the last one read counts.
        if (tag.code == 2 && !name_tag)
            name_tag = &tag;
        else if (tag.code == 70)
            flags = TRY(integer(tag));
        else if (tag.code == 10)
            origin = TRY(point(common.body, i));
        else if (tag.code == 100)
            leftovers.marker(tag);
        else
            leftovers.keep(tag);
    }
    if (!name_tag)
        return m_reader.error_at(record.head, "a BLOCK without its name (group 2)");
    // With create true the result is a block or an error, never null. A second BLOCK of the same
    // name gets the same record, and its origin and flags replace the earlier ones.
    db::BlockRecord* const block = TRY(block_named(*name_tag, text(*name_tag), true));
    // The two lists work together. An INSERT read before this BLOCK has put the block among the
    // waiting ones, and the erase below takes it off; an INSERT read later finds it in
    // m_defined_blocks and does not add it again.
    m_defined_blocks.insert(block);
    std::erase_if(m_undefined_blocks, [&](auto const& waiting) { return waiting.first == block; });
    block->set_origin(origin);
    block->set_block_flags(flags);
    leftovers.store(common);
    TRY(adopt_marker(record.head, common, *block, db::ObjectType::BlockBegin));
    // Set last, so that the block counts as open only once its begin marker is in place.
    m_open_block = block;
    return {};
}

base::ErrorOr<void> DrawingLoader::read_block_end(Record const& record)
{
    if (!m_open_block)
        return m_reader.error_at(record.head, "ENDBLK without a BLOCK");
    CommonPart common = TRY(split_common(record));
    Leftovers leftovers(*this, false);
    for (Tag const& tag : common.body) {
        if (tag.code == 100)
            leftovers.marker(tag);
        else
            leftovers.keep(tag);
    }
    leftovers.store(common);
    // ENDBLK does not pass through read_entity, which otherwise closes a sequence at the next
    // entity. Without this call a POLYLINE that ends the block without its SEQEND would stay open,
    // and a VERTEX in the next block would be given to it.
    TRY(end_open_sequence());
    TRY(adopt_marker(record.head, common, *m_open_block, db::ObjectType::BlockEnd));
    m_open_block = nullptr;
    return {};
}

// Puts the file's BLOCK or ENDBLK marker on the block record. If the record already has a marker
// of that kind, the marker takes over the data read; otherwise a new one is adopted with the block
// as its owner. Either way the record does not end up with two.
base::ErrorOr<void> DrawingLoader::adopt_marker(Tag const& where, CommonPart& common, db::BlockRecord& block, db::ObjectType type)
{
    db::BlockBoundary* const existing = type == db::ObjectType::BlockBegin ? block.begin_marker() : block.end_marker();
    if (!existing) {
        TRY(adopt(where, common, block.handle(), std::make_unique<db::BlockBoundary>(type)));
        return {};
    }
    // The database made the markers with the record: they take what the file's marker carries.
    hand_over(where, common, *existing);
    return {};
}

base::ErrorOr<void> DrawingLoader::read_entities()
{
    TRY(for_each_record("ENTITIES", [&](Record const& record) -> base::ErrorOr<void> {
        // Kept as an entity, a block's marker would be written back inside the next block that
        // takes model space's entities (a drawing inserted as a block) and end it early there.
        if (record.type() == "BLOCK" || record.type() == "ENDBLK")
            return m_reader.error_at(record.head, "a " + std::string(record.type()) + " in the ENTITIES section, outside the BLOCKS section");
        // The null block tells entity_owner to choose the layout block itself, from the owner
        // handle or from group 67.
        return read_entity(record, nullptr);
    }));
    // No further entity follows to close a sequence left open at the end of the section.
    return end_open_sequence();
}

// Some writers leave out the SEQEND of a POLYLINE or of an INSERT's attributes. The sequence
// ends where its sub-entities end, and gets the SEQEND it lacks, so that a save writes a
// sequence that every reader can close.
base::ErrorOr<void> DrawingLoader::end_open_sequence()
{
    if (!m_sequence_owner)
        return {};
    // The head tag's text is the type of the entity that opened the sequence. read_entity opens
    // one only for a POLYLINE or for an INSERT with attributes, so the message has just two
    // wordings.
    std::string_view const owner_type = m_sequence_head.text;
    warn(AuditCode::MissingSequenceEnd, m_sequence_head,
        std::string(owner_type) + " has no SEQEND after its " + (owner_type == "POLYLINE" ? "vertices" : "attributes") + "; one is added");
    auto* const owner = static_cast<db::Entity*>(m_database->find(m_sequence_owner));
    // read_entity records the owner's handle only after the owner is adopted, so the database must
    // know it.
    VERIFY(owner);
    db::ObjectPtr<db::Entity> end = m_database->make<db::OpaqueEntity>(std::string("SEQEND"));
    m_database->set_layer(*end, *owner->layer());
    // No handle was read for this SEQEND, so a null one is passed. The head of the sequence serves
    // as its position, because no tag of its own exists.
    TRY(adopt(m_sequence_head, db::Handle {}, m_sequence_owner, std::move(end)));
    m_sequence_owner = {};
    return {};
}

// Finds the layer for a group 8 tag, creating it when the table lacks it, so every entity gets a
// layer. A missing tag and an empty name both lead to layer "0".
db::LayerRecord& DrawingLoader::layer_for(Tag const* tag)
{
    // Entities in a row often share a layer. The raw tag text is compared, which spares both the
    // conversion by text() and the table lookup.
    if (tag && m_last_layer && tag->text == m_last_layer_text)
        return *m_last_layer;
    auto& layers = static_cast<db::LayerTable&>(table(db::TableKind::Layer));
    // An entity without a layer name is on layer "0", as the release's own reader puts it.
    std::string const read_name = tag ? text(*tag) : std::string();
    std::string const name(read_name.empty() ? db::layer_zero_name : std::string_view(read_name));
    db::LayerRecord* layer = layers.find(name);
    if (!layer) {
        // Layer "0" is every drawing's, listed or not.
        if (tag && name != db::layer_zero_name)
            warn(AuditCode::UndefinedLayer, *tag, "layer \"" + name + "\" is not in the LAYER table; it is created");
        auto added = database_for_new_objects().add_record(layers, std::make_unique<db::LayerRecord>(name));
        VERIFY(!added.is_error());
        layer = added.value();
    }
    // Without a tag there is no text to compare later, so the remembered pair stays as it was.
    // Text and layer must change together.
    if (tag) {
        m_last_layer = layer;
        m_last_layer_text = tag->text;
    }
    return *layer;
}

// Null stands for ByLayer. It is returned for that name itself, which needs no lookup, and after a
// warning for a name the table does not have.
db::LinetypeRecord* DrawingLoader::linetype_for(Tag const& tag)
{
    std::string const name = text(tag);
    if (base::equals_ignoring_ascii_case(name, db::by_layer_linetype_name))
        return nullptr;
    auto& linetypes = static_cast<db::LinetypeTable&>(table(db::TableKind::Linetype));
    if (db::LinetypeRecord* found = linetypes.find(name))
        return found;
    // ByBlock is every release's, though R12 tables never list it.
    if (base::equals_ignoring_ascii_case(name, db::by_block_linetype_name)) {
        auto added = database_for_new_objects().add_record(linetypes, std::make_unique<db::LinetypeRecord>(std::string(db::by_block_linetype_name)));
        VERIFY(!added.is_error());
        return added.value();
    }
    warn(AuditCode::UndefinedLinetype, tag, "linetype \"" + name + "\" is not in the LTYPE table; ByLayer is used");
    return nullptr;
}

// Chooses the owner in a fixed order: the open sequence for a sub-entity, then the block being
// read, then the layout block named by the record's owner handle, and last the layout block that
// group 67 points to. A sub-entity without an open sequence is warned about and then treated like
// any other entity.
base::ErrorOr<db::Handle> DrawingLoader::entity_owner(Record const& record, CommonPart const& common, db::BlockRecord* block, EntityPlace place)
{
    bool const sub_entity = place.is_sub_entity;
    if (sub_entity && m_sequence_owner)
        return m_sequence_owner;
    if (sub_entity)
        warn(AuditCode::OrphanSubEntity, record.head, std::string(record.type()) + " follows no INSERT or POLYLINE; it is kept as an entity of its own");
    if (!block) {
        // Only handles already found to be layout blocks are remembered here, so a match can skip
        // the database lookup and the cast.
        if (common.owner && common.owner == m_last_layout_owner)
            return common.owner;
        // Null when the record has no owner, when the handle is unknown, or when it belongs to
        // something other than a block record. All three lead to the fallback on group 67.
        auto* const named = dynamic_cast<db::BlockRecord*>(common.owner ? m_database->find(common.owner) : nullptr);
        // The block has a layout but does not count as a layout block, which points to a damaged
        // name. is_layout() is asked again below because the renaming may have changed its answer.
        if (named && !named->is_layout() && named->layout())
            restore_layout_name(record.head, *named, place.in_paper_space);
        if (named && named->is_layout()) {
            m_last_layout_owner = common.owner;
            return common.owner;
        }
        block = &layout_block(place.in_paper_space);
    }
    // Only a warning: the place in the file wins over the handle. A record without an owner handle
    // causes none.
    if (common.owner && common.owner != block->handle())
        warn(AuditCode::OwnerMismatch, record.head, "the owner of " + std::string(record.type()) + " is not the block where it stands",
            "the owner " + common.owner.to_hex() + " of " + std::string(record.type()) + " is not block \"" + block->name() + "\", where it stands");
    return block->handle();
}

void DrawingLoader::restore_layout_name(Tag const& where, db::BlockRecord& block, bool paper)
{
    auto& blocks = static_cast<db::BlockTable&>(table(db::TableKind::BlockRecord));
    std::string_view const name = paper ? db::paper_space_name : db::model_space_name;
    // Another block already has the name, so this one keeps its own, and entity_owner goes on to
    // the fallback.
    if (blocks.find(name))
        return;
    warn(AuditCode::DamagedLayoutName, where, "block \"" + block.name() + "\" holds the entities of " + std::string(name) + ", which the drawing lacks; it is renamed");
    auto renamed = m_database->rename(block, std::string(name));
    VERIFY(!renamed.is_error());
}

// Reads one entity in steps that depend on each other: close a sequence that has ended, make the
// object, read its tags, resolve layer, linetype and style, find the owner, and adopt it. The
// owner comes after the tags because group 67 is among them. A null block means the ENTITIES
// section.
base::ErrorOr<void> DrawingLoader::read_entity(Record const& record, db::BlockRecord* block)
{
    std::string_view const type = record.type();
    bool const sub_entity = is_sub_entity(type);
    // An entity that is no sub-entity ends the sequence before it. In POLYLINE, VERTEX, VERTEX,
    // LINE, the LINE causes the missing SEQEND to be added before it is read itself.
    if (!sub_entity && m_sequence_owner)
        TRY(end_open_sequence());
    CommonPart common = TRY(split_common(record));
    std::span<Tag const> const body = common.body;

    // Made in the database's arena: a drawing's entities are most of its objects.
    db::ObjectPtr<db::Entity> entity;
    // At most one of these typed pointers is set, and it points to the object that entity owns.
    // They choose the tag reader below. text_entity is used even after entity has been moved into
    // adopt, so the object must stay where it is.
    db::Line* line = nullptr;
    db::Circle* circle = nullptr;
    db::Arc* arc = nullptr;
    db::PointEntity* point_entity = nullptr;
    db::LwPolyline* polyline = nullptr;
    db::Text* text_entity = nullptr;
    db::BlockReference* reference = nullptr;
    auto make = [&]<typename T, typename... Args>(T*& typed, Args&&... args) {
        db::ObjectPtr<T> made = m_database->make<T>(std::forward<Args>(args)...);
        typed = made.get();
        entity = std::move(made);
    };
    if (type == "INSERT") {
        // Looked up ahead of the other tags because a reference cannot be made without its block.
        // An INSERT without group 2 stays opaque.
        if (Tag const* block_name_tag = find_tag(body, 2)) {
            // The raw text is compared, as in layer_for. Only blocks that were found are
            // remembered, so an undefined name is looked up and warned about at every INSERT.
            db::BlockRecord* inserted = m_last_inserted && block_name_tag->text == m_last_inserted_text
                ? m_last_inserted
                : TRY(block_named(*block_name_tag, text(*block_name_tag), is_r12()));
            // R12 may define a block after its first INSERT: the record made here waits for it.
            if (is_r12() && inserted && !inserted->is_layout() && !m_defined_blocks.contains(inserted)
                && std::ranges::none_of(m_undefined_blocks, [&](auto const& waiting) { return waiting.first == inserted; }))
                m_undefined_blocks.emplace_back(inserted, *block_name_tag);
            if (inserted) {
                m_last_inserted = inserted;
                m_last_inserted_text = block_name_tag->text;
                make(reference, *inserted, base::Point3 {});
            } else {
                warn(AuditCode::UndefinedBlock, *block_name_tag, "INSERT of block \"" + text(*block_name_tag) + "\", which the drawing does not define; it is kept as it was read");
            }
        }
    } else if (type == "LINE" || type == "3DLINE") {
        // R12's 3DLINE is a LINE with its z given.
        make(line, base::Point3 {}, base::Point3 {});
    } else if (type == "CIRCLE") {
        make(circle, base::Point3 {}, 0.0);
    } else if (type == "ARC") {
        make(arc, base::Point3 {}, 0.0, 0.0, 0.0);
    } else if (type == "POINT") {
        make(point_entity, base::Point3 {});
    } else if (type == "LWPOLYLINE") {
        make(polyline);
    } else if (type == "TEXT") {
        make(text_entity, base::Point3 {}, 0.0, std::string());
    }
    // Covers every type not made above, among them POLYLINE, VERTEX, ATTRIB and SEQEND, and also
    // an INSERT that could not be given its block. The type name goes into the object, and the
    // tags of its own go to the leftovers.
    bool const opaque = !entity;
    if (opaque)
        entity = m_database->make<db::OpaqueEntity>(std::string(type));

    EntityProperties properties;
    Tag const* style_tag = nullptr;
    bool has_attributes = false;
    Leftovers leftovers(*this, opaque);
    // The common properties belong to AcDbEntity, or to the whole record in R12, which has no
    // subclasses; the same codes in a later subclass mean something else.
    bool in_entity_subclass = true;
    // field(tag, i) reads a tag of the type's own, false for one it leaves to the leftovers.
    auto read_body = [&](auto field) -> base::ErrorOr<void> {
        // The index is handed on by reference because a point spans several groups, such as 10, 20
        // and 30, and the reader of a point needs to move it past them.
        for (std::size_t i = 0; i < body.size(); ++i) {
            Tag const& tag = body[i];
            if (tag.code == 100) {
                // Each marker switches this anew. After "AcDbEntity" a 62 is the entity's colour;
                // after "AcDbLine" the same code goes to field instead. Tags ahead of the first
                // marker count as common properties.
                in_entity_subclass = tag.text == "AcDbEntity";
                leftovers.marker(tag);
                continue;
            }
            if (in_entity_subclass) {
                if (Tag const** slot = properties.slot_for(tag.code)) {
                    *slot = &tag;
                    continue;
                }
                if (tag.code == 67) {
                    properties.in_paper_space = TRY(integer(tag)) != 0;
                    continue;
                }
            }
            if (!TRY(field(tag, i)))
                leftovers.keep(tag);
        }
        return {};
    };
    using Read = base::ErrorOr<bool>;
    if (line) {
        TRY(read_body([&](Tag const& tag, std::size_t& i) -> Read {
            if (tag.code == 10)
                line->start = TRY(point(body, i));
            else if (tag.code == 11)
                line->end = TRY(point(body, i));
            else
                return false;
            return true;
        }));
    } else if (circle || arc) {
        // Circles and arcs share groups 10 and 40, so one reader fills either through these
        // references. Groups 50 and 51 are taken for an arc only; in a circle they go to the
        // leftovers. Angles are stored in radians: 90 becomes about 1.5708.
        base::Point3& centre = circle ? circle->centre : arc->centre;
        double& radius = circle ? circle->radius : arc->radius;
        TRY(read_body([&](Tag const& tag, std::size_t& i) -> Read {
            if (tag.code == 10)
                centre = TRY(point(body, i));
            else if (tag.code == 40)
                radius = TRY(real(tag));
            else if (arc && tag.code == 50)
                arc->start_angle = TRY(real(tag)) * radians_per_degree;
            else if (arc && tag.code == 51)
                arc->end_angle = TRY(real(tag)) * radians_per_degree;
            else
                return false;
            return true;
        }));
    } else if (point_entity) {
        TRY(read_body([&](Tag const& tag, std::size_t& i) -> Read {
            if (tag.code != 10)
                return false;
            point_entity->position = TRY(point(body, i));
            return true;
        }));
    } else if (polyline) {
        TRY(read_body([&](Tag const&, std::size_t& i) -> Read { return read_polyline_tag(*polyline, body, i); }));
    } else if (text_entity) {
        TRY(read_body([&](Tag const& tag, std::size_t& i) -> Read {
            // Only noted here; the style is resolved once the whole body has been read.
            if (tag.code == 7)
                style_tag = &tag;
            else
                return read_text_tag(*text_entity, body, i);
            return true;
        }));
    } else if (reference) {
        TRY(read_body([&](Tag const& tag, std::size_t& i) -> Read {
            switch (tag.code) {
            case 2:
                return true; // the block's name, read above
            case 10:
                reference->position = TRY(point(body, i));
                return true;
            case 41:
            case 42:
            case 43:
                (tag.code == 41 ? reference->scale.x : tag.code == 42 ? reference->scale.y : reference->scale.z) = TRY(real(tag));
                return true;
            case 50:
                reference->rotation = TRY(real(tag)) * radians_per_degree;
                return true;
            case 66:
                // Kept as read, so that a writer says so too; it announces the ATTRIBs that follow.
                has_attributes = TRY(integer(tag)) != 0;
                return false;
            }
            return false;
        }));
    } else {
        // Even an opaque entity goes through read_body, so that its layer, linetype, colour and
        // lineweight are still read.
        TRY(read_body([](Tag const&, std::size_t&) -> Read { return false; }));
    }

    m_database->set_layer(*entity, layer_for(properties.layer));
    if (properties.linetype)
        entity->set_linetype(linetype_for(*properties.linetype));
    if (properties.colour) {
        // A value that is not an integer fails the load, while an integer that set_colour refuses
        // only causes a warning. The lineweight is treated the same way.
        int const colour = TRY(integer(*properties.colour));
        if (entity->set_colour(colour).is_error())
            warn(AuditCode::InvalidColour, *properties.colour, std::string(type) + " has colour " + std::to_string(colour) + "; it gets ByLayer");
    }
    if (properties.lineweight) {
        int const lineweight = TRY(integer(*properties.lineweight));
        if (entity->set_lineweight(lineweight).is_error())
            warn(AuditCode::InvalidLineweight, *properties.lineweight, std::string(type) + " has lineweight " + std::to_string(lineweight) + "; it gets ByLayer");
    }
    if (text_entity)
        text_entity->style = text_style_for(style_tag);

    db::Handle const owner = TRY(entity_owner(record, common, block, { sub_entity, properties.in_paper_space }));
    // Has to precede adopt, which receives common with the leftovers stored in it.
    leftovers.store(common);
    db::Object* const adopted = TRY(adopt(record.head, common, owner, std::move(entity)));
    // The sequence state changes only after adoption. The owner's handle is taken from the adopted
    // object, and a SEQEND still needs m_sequence_owner in entity_owner above to be given to its
    // POLYLINE or INSERT, so it is cleared last.
    if (!sub_entity && (type == "POLYLINE" || has_attributes)) {
        m_sequence_owner = adopted->handle();
        m_sequence_head = record.head;
    } else if (type == "SEQEND") {
        m_sequence_owner = {};
    }
    // The style is null both when group 7 is missing and when it names an unknown style. Such
    // texts are collected here without being owned.
    if (text_entity && !text_entity->style)
        m_unstyled_texts.push_back(text_entity);
    return {};
}

// Reads the tag at i into the polyline. False means the tag was not used, and read_body then keeps
// it among the leftovers.
base::ErrorOr<bool> DrawingLoader::read_polyline_tag(db::LwPolyline& polyline, std::span<Tag const> body, std::size_t& i)
{
    Tag const& tag = body[i];
    switch (tag.code) {
    case 90:
        // The count only reserves room; the vertices come from the group 10 tags. The clamp keeps
        // a wrong count from reserving too much: -5 reserves nothing, and 3,000,000 reserves
        // 1,048,576.
        polyline.vertices.reserve(static_cast<std::size_t>(std::clamp(TRY(integer(tag)), 0, 1 << 20)));
        return true;
    case 70: {
        int const flags = TRY(integer(tag));
        // Bit 1 goes to closed and the rest is kept apart, so no bit is lost: 129 gives closed and
        // other_flags 128.
        polyline.closed = (flags & closed_polyline_flag) != 0;
        polyline.other_flags = flags & ~closed_polyline_flag;
        return true;
    }
    case 43:
        polyline.constant_width = TRY(real(tag));
        return true;
    case 38:
        polyline.elevation = TRY(real(tag));
        return true;
    case 10: {
        base::Point3 const vertex = TRY(point(body, i));
        // Any z of the point is dropped, as a vertex has only x and y; the height of the whole
        // polyline comes from group 38.
        polyline.vertices.push_back({ .point = { vertex.x, vertex.y } });
        return true;
    }
    case 40:
    case 41:
    case 42: {
        // Widths and bulge belong to the latest group 10 before them. Ahead of the first vertex
        // there is nothing to set, so the tag goes to the leftovers.
        if (polyline.vertices.empty())
            return false;
        double const value = TRY(real(tag));
        db::LwVertex& vertex = polyline.vertices.back();
        (tag.code == 40 ? vertex.start_width : tag.code == 41 ? vertex.end_width : vertex.bulge) = value;
        return true;
    }
    case 91:
        // Vertex identifiers are not kept: no reader relies on them.
        return true;
    }
    return false;
}

base::ErrorOr<bool> DrawingLoader::read_text_tag(db::Text& text_entity, std::span<Tag const> body, std::size_t& i)
{
    Tag const& tag = body[i];
    switch (tag.code) {
    case 1:
        text_entity.contents = text(tag);
        return true;
    case 10:
        text_entity.insertion = TRY(point(body, i));
        return true;
    case 11:
        text_entity.alignment_point = TRY(point(body, i));
        return true;
    case 40:
        text_entity.height = TRY(real(tag));
        return true;
    case 41:
        text_entity.width_factor = TRY(real(tag));
        return true;
    case 50:
        text_entity.rotation = TRY(real(tag)) * radians_per_degree;
        return true;
    case 51:
        text_entity.oblique_angle = TRY(real(tag)) * radians_per_degree;
        return true;
    case 72:
    case 73: {
        int const alignment = TRY(integer(tag));
        // The check makes the casts below valid. A 72 of 5 is accepted, but a 73 of 5 exceeds its
        // limit of 3, so the tag is left over and the member keeps its value.
        if (!is_alignment(tag.code, alignment))
            return false;
        if (tag.code == 72)
            text_entity.horizontal = static_cast<db::TextHorizontal>(alignment);
        else
            text_entity.vertical = static_cast<db::TextVertical>(alignment);
        return true;
    }
    }
    return false;
}

// Null means no style was found. Only an unknown name is warned about; a missing tag is not.
db::TextStyleRecord* DrawingLoader::text_style_for(Tag const* tag)
{
    if (!tag)
        return nullptr;
    std::string const name = text(*tag);
    auto& styles = static_cast<db::TextStyleTable&>(table(db::TableKind::TextStyle));
    if (db::TextStyleRecord* found = styles.find(name))
        return found;
    warn(AuditCode::UndefinedTextStyle, *tag, "text style \"" + name + "\" is not in the STYLE table; the standard style is used");
    return nullptr;
}

// Returns the first match, as a pointer into the caller's tags, or null if there is none.
Tag const* DrawingLoader::find_tag(std::span<Tag const> tags, int code)
{
    for (Tag const& tag : tags) {
        if (tag.code == code)
            return &tag;
    }
    return nullptr;
}

}
