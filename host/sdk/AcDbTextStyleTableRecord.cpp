// Text styles over the core's style records.
#include "host/sdk/AcDbTextStyleTableRecord.h"

#include "host/db/TextStyleRecord.h"

#include <memory>
#include <string>

// Reads and edits a text style directly in its core record. A new style starts with an empty name,
// so it must be given one with setName before a table will add it. Setters run inside change() and
// leave the record untouched when they refuse a value.
AcDbTextStyleTableRecord::AcDbTextStyleTableRecord()
    : AcDbSymbolTableRecord(std::make_unique<db::TextStyleRecord>(std::string()))
{
}

db::TextStyleRecord& AcDbTextStyleTableRecord::core() const
{
    // Unchecked cast, resting on the constructor and on views being attached to style records
    // only.
    return static_cast<db::TextStyleRecord&>(coreRecord());
}

std::string AcDbTextStyleTableRecord::fileName() const { return core().font_file; }

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(char const* fileName)
{
    // Null clears the font file, as an empty string does; the big font below works the same way.
    return change([&] { core().font_file = fileName ? fileName : ""; });
}

std::string AcDbTextStyleTableRecord::bigFontFileName() const { return core().big_font_file; }

Acad::ErrorStatus AcDbTextStyleTableRecord::setBigFontFileName(char const* fileName)
{
    return change([&] { core().big_font_file = fileName ? fileName : ""; });
}

double AcDbTextStyleTableRecord::textSize() const { return core().height; }

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size)
{
    return change([&] {
        // Zero is accepted, since in DXF a style height of 0 means the height is not fixed by the
        // style.
        if (size < 0)
            return Acad::eInvalidInput;
        core().height = size;
        return Acad::eOk;
    });
}

double AcDbTextStyleTableRecord::xScale() const { return core().width_factor; }

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double factor)
{
    return change([&] {
        // Written as a negated comparison so that NaN is refused along with 0 and negative
        // factors: NaN > 0 is false, whereas a test for factor <= 0 would let it through.
        if (!(factor > 0))
            return Acad::eInvalidInput;
        core().width_factor = factor;
        return Acad::eOk;
    });
}

double AcDbTextStyleTableRecord::obliquingAngle() const { return core().oblique_angle; }

Acad::ErrorStatus AcDbTextStyleTableRecord::setObliquingAngle(double angle)
{
    // The angle is stored as given, without a range check or conversion.
    return change([&] { core().oblique_angle = angle; });
}
