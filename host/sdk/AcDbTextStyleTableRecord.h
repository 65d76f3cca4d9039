// A text style: font files and default text geometry.
#pragma once

#include "host/sdk/AcDbSymbolTableRecord.h"

#include <string>

namespace db {
class TextStyleRecord;
}

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
public:
    AcDbTextStyleTableRecord();

    // File names as the drawing stores them ("txt", "gbcbig.shx").
    std::string fileName() const;
    Acad::ErrorStatus setFileName(char const* fileName);
    std::string bigFontFileName() const;
    Acad::ErrorStatus setBigFontFileName(char const* fileName);
    // 0: each text gives its own height.
    double textSize() const;
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const;
    Acad::ErrorStatus setXScale(double factor);
    // Radians.
    double obliquingAngle() const;
    Acad::ErrorStatus setObliquingAngle(double angle);

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbTextStyleTableRecord(View) { }
    db::TextStyleRecord& core() const;
};
