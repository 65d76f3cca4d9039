// A single-line text.
#pragma once

#include "host/sdk/AcDbEntity.h"

#include <string>

namespace db {
class Text;
}

class AcDbText : public AcDbEntity {
public:
    AcDbText();
    // A null style gives the database's current text style when the text is appended.
    // Height in drawing units, rotation in radians.
    AcDbText(AcGePoint3d const& position, char const* text, AcDbObjectId style = AcDbObjectId::kNull, double height = 0, double rotation = 0);

    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(AcGePoint3d const& position);
    // Counts when either alignment is not left / baseline.
    AcGePoint3d alignmentPoint() const;
    Acad::ErrorStatus setAlignmentPoint(AcGePoint3d const& point);
    // UTF-8.
    std::string textString() const;
    Acad::ErrorStatus setTextString(char const* text);
    double height() const;
    Acad::ErrorStatus setHeight(double height);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    double widthFactor() const;
    Acad::ErrorStatus setWidthFactor(double factor);
    // Null while a new text has no style of its own.
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);
    AcDb::TextHorzMode horizontalMode() const;
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const;
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbText(View) { }
    db::Text& core() const;
};
