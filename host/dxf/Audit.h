// What the loader tolerated or repaired in a drawing, with numbered codes as ezdxf's auditor keeps them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dxf {

// The rule behind each code: a structural fault is an error that stops the load; a reference the
// database cannot honour is repaired the way ezdxf's auditor repairs it, and reported here.
enum class AuditCode {
    // Bytes that do not decode in the drawing's code page; kept, and written back unchanged.
    UndecodableBytes = 1,
    // A $DWGCODEPAGE the host does not know; read as ANSI_1252.
    UnknownCodePage = 2,
    // A section the host does not keep (THUMBNAILIMAGE, ACDSDATA); dropped.
    UnknownSection = 3,
    // Solids, regions, bodies and surfaces whose ACIS data lives in ACDSDATA, which an R2000 file
    // cannot hold: they are saved without their geometry.
    LostSolidGeometry = 4,
    // A colour outside 0-256 or a lineweight outside the standard set: set to ByLayer.
    InvalidColour = 101,
    InvalidLineweight = 102,
    // An entity on a layer the LAYER table lacks: the layer is created.
    UndefinedLayer = 103,
    // A linetype or text style the tables lack: ByLayer, or the standard style.
    UndefinedLinetype = 104,
    UndefinedTextStyle = 105,
    // An INSERT of a block the drawing does not define: kept as an opaque entity (in R12, which
    // may define blocks after their use, the block is made empty).
    UndefinedBlock = 106,
    // A dictionary entry, group member, extension dictionary or reactor naming no object: removed.
    DanglingDictionaryEntry = 201,
    DanglingGroupMember = 202,
    DanglingExtensionDictionary = 203,
    DanglingReactor = 204,
    // An entity whose 330 owner is not the block it is read in: its place in the file decides.
    OwnerMismatch = 205,
    // $HANDSEED at or below a handle in use: raised above every handle.
    HandleSeedTooLow = 206,
    // An ATTRIB, VERTEX or SEQEND outside an INSERT or POLYLINE: kept as an entity of its own.
    OrphanSubEntity = 207,
    // A block record without its BLOCK or ENDBLK in the BLOCKS section: the marker is made.
    MissingBlockMarker = 208,
    // A dictionary naming one entry twice: the first is kept.
    DuplicateDictionaryEntry = 209,
    // A record with a layout that ENTITIES names as the owner of its entities, under another name
    // while the drawing has no record of that space: it is given the space's name.
    DamagedLayoutName = 210,
    // A handle that an object read before already has: the later object gets a new handle.
    DuplicateHandle = 211,
    // An object without an owner (no 330, or 330 0) that a dictionary or an object lists: that one owns it.
    MissingOwner = 212,
    // An INSERT with attributes or a POLYLINE whose sub-entities end without a SEQEND: it is made.
    MissingSequenceEnd = 213,
};

struct LoadWarning {
    AuditCode code;
    // Names the file and the line or byte offset of the first occurrence.
    std::string message;
    // How often the same repair was made; the message says so when it is more than once.
    std::size_t count { 1 };
};

using LoadWarnings = std::vector<LoadWarning>;

}
