// Texts in the current style, and styles that show Chinese text.
#include "helper/ArxText.h"

#include "helper/ArxDrawing.h"

#include "host/sdk/AcDbSymbolTable.h"
#include "host/sdk/AcDbText.h"
#include "host/sdk/AcDbTextStyleTableRecord.h"

#include <array>
#include <optional>

namespace {

// A shape font with the big font of simplified Chinese, as the reference drawings' CJK style has it.
constexpr char const* kFontFile = "txt";
constexpr char const* kBigFontFile = "gbcbig.shx";

// The horizontal and vertical mode that together make up one alignment code.
struct Placement {
    AcDb::TextHorzMode horizontal;
    AcDb::TextVertMode vertical;
};

// Indexed by ArxText::Alignment.
constexpr std::array kPlacements {
    Placement { AcDb::kTextLeft, AcDb::kTextBase },
    Placement { AcDb::kTextLeft, AcDb::kTextVertMid },
    Placement { AcDb::kTextCenter, AcDb::kTextVertMid },
    Placement { AcDb::kTextRight, AcDb::kTextVertMid },
};

// Codes 0 to 3 index the table; 2, for example, gives centre and vertical middle. Negative codes
// are refused before the cast to an unsigned index, which would turn them into huge values. A new
// alignment needs its entry at the matching place in the table.
std::optional<Placement> PlacementOf(int alignment)
{
    if (alignment < 0 || alignment >= static_cast<int>(kPlacements.size()))
        return std::nullopt;
    return kPlacements[static_cast<std::size_t>(alignment)];
}

// A style that already exists is returned as it stands, and its fonts are not touched; only a new
// one gets the font files above.
AcDbObjectId FindOrCreateStyle(AcDbDatabase& database, std::string const& styleName)
{
    AcDbObjectId styleId;
    {
        // This inner scope closes the table again before it is opened for write below; the host
        // refuses to open for write an object that is still open for read.
        AcDbObjectPointer<AcDbTextStyleTable> styles;
        if (database.getSymbolTable(styles, AcDb::kForRead) != Acad::eOk)
            return AcDbObjectId::kNull;
        if (styles->getAt(styleName.c_str(), styleId) == Acad::eOk)
            return styleId;
    }
    AcDbObjectPointer<AcDbTextStyleTable> styles;
    AcDbObjectPointer<AcDbTextStyleTableRecord> style;
    style.create();
    // The record is named and given its fonts before it is added, so a refused name never reaches
    // the table.
    if (database.getSymbolTable(styles, AcDb::kForWrite) != Acad::eOk || style->setName(styleName.c_str()) != Acad::eOk
        || style->setFileName(kFontFile) != Acad::eOk || style->setBigFontFileName(kBigFontFile) != Acad::eOk || styles->add(styleId, style) != Acad::eOk)
        return AcDbObjectId::kNull;
    return styleId;
}

}

AcDbObjectId ArxText::Arx_CreateText(AcGePoint3d const& position, std::string const& text, double height, double rotation, int alignment, int colorIndex)
{
    // The code is checked before anything is created, so an unknown one has no effect on the
    // drawing.
    std::optional<Placement> const placement = PlacementOf(alignment);
    if (!placement)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbText> label;
    label.create(position, text.c_str(), AcDbObjectId::kNull, height, rotation);
    // For text that is not left and baseline aligned, the host places it by the alignment point
    // and not by the insertion position, so position is given as both. With alignment 3 the right
    // end of the text lies there.
    if (label->setHorizontalMode(placement->horizontal) != Acad::eOk || label->setVerticalMode(placement->vertical) != Acad::eOk
        || label->setAlignmentPoint(position) != Acad::eOk || label->setColorIndex(colorIndex) != Acad::eOk)
        return AcDbObjectId::kNull;
    return ArxDrawing::AppendToModelSpace(label);
}

AcDbObjectId ArxText::Arx_GetTextStyle(std::string const& styleName)
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    if (!database)
        return AcDbObjectId::kNull;
    AcDbObjectId const styleId = FindOrCreateStyle(*database, styleName);
    // The current style changes only when a style was found or made; after a failure the earlier
    // one stays current.
    if (!styleId.isNull())
        database->setTextstyle(styleId);
    return styleId;
}
