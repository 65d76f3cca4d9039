// Texts over the core's text entity.
#include "host/sdk/AcDbText.h"

#include "host/sdk/Internals.h"

#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"

using sdk::Internals;

// Reads and edits a single-line text directly in its core entity, with setters going through
// change() so that nothing is altered without write access. Points are converted between SDK and
// core types on the way. The style is the one property that needs a database: the core's reference
// and the SDK's id are translated through namingDatabase(), which for a new text is the working
// database.
AcDbText::AcDbText()
    : AcDbText(AcGePoint3d::kOrigin, "")
{
}

// Null text is taken as an empty string here, whereas setTextString refuses it.
AcDbText::AcDbText(AcGePoint3d const& position, char const* text, AcDbObjectId style, double height, double rotation)
    : AcDbEntity(std::make_unique<db::Text>(sdk::toCore(position), height, text ? text : ""))
{
    core().rotation = rotation;
    // Must follow the base constructor, since setTextStyle writes into the core object made there.
    // The text is still new, so the style is looked up in the working database.
    if (!style.isNull())
        setTextStyle(style);
}

db::Text& AcDbText::core() const
{
    // Unchecked cast: the constructor makes a db::Text, and a view must be attached to one.
    return static_cast<db::Text&>(coreEntity());
}

AcGePoint3d AcDbText::position() const { return sdk::fromCore(core().insertion); }

Acad::ErrorStatus AcDbText::setPosition(AcGePoint3d const& position)
{
    return change([&] { core().insertion = sdk::toCore(position); });
}

AcGePoint3d AcDbText::alignmentPoint() const { return sdk::fromCore(core().alignment_point); }

Acad::ErrorStatus AcDbText::setAlignmentPoint(AcGePoint3d const& point)
{
    // Only the point is stored; the insertion point and the two alignment modes stay as they are.
    return change([&] { core().alignment_point = sdk::toCore(point); });
}

std::string AcDbText::textString() const { return core().contents; }

Acad::ErrorStatus AcDbText::setTextString(char const* text)
{
    return change([&] {
        if (!text)
            return Acad::eInvalidInput;
        core().contents = text;
        return Acad::eOk;
    });
}

double AcDbText::height() const { return core().height; }

Acad::ErrorStatus AcDbText::setHeight(double height)
{
    // Stored as given, with no range check; 0 is also the constructor's default.
    return change([&] { core().height = height; });
}

double AcDbText::rotation() const { return core().rotation; }

Acad::ErrorStatus AcDbText::setRotation(double rotation)
{
    return change([&] { core().rotation = rotation; });
}

double AcDbText::widthFactor() const { return core().width_factor; }

Acad::ErrorStatus AcDbText::setWidthFactor(double factor)
{
    return change([&] { core().width_factor = factor; });
}

AcDbObjectId AcDbText::textStyle() const
{
    AcDbDatabase* const database = namingDatabase();
    // An id needs a database to belong to, so a new text with no working database reports a null
    // style.
    return database ? Internals::idOf(*database, core().style) : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style)
{
    return change([&] {
        AcDbDatabase* const database = namingDatabase();
        if (!database)
            return Acad::eNoDatabase;
        // The lookup is given the core's style field to fill, and its status becomes the status of
        // the edit.
        return Internals::resolveAs(*database, style, core().style);
    });
}

// The SDK and core enumerations are converted by number alone, so their values must stay in step;
// the same holds for the vertical mode.
AcDb::TextHorzMode AcDbText::horizontalMode() const { return static_cast<AcDb::TextHorzMode>(core().horizontal); }

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode)
{
    return change([&] {
        // An enum parameter can carry any number cast to it. This range test keeps strays out of
        // the core and relies on the modes running without gaps from kTextLeft to kTextFit.
        if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit)
            return Acad::eInvalidInput;
        core().horizontal = static_cast<db::TextHorizontal>(mode);
        return Acad::eOk;
    });
}

AcDb::TextVertMode AcDbText::verticalMode() const { return static_cast<AcDb::TextVertMode>(core().vertical); }

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode)
{
    return change([&] {
        // Same kind of test as for the horizontal mode, with kTextBase and kTextTop as the bounds.
        if (mode < AcDb::kTextBase || mode > AcDb::kTextTop)
            return Acad::eInvalidInput;
        core().vertical = static_cast<db::TextVertical>(mode);
        return Acad::eOk;
    });
}
