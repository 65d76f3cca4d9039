// The kit's numeric fields: Convert rewrites a number in the display form of the drawing's units,
// precision (LUPREC) and zero suppression (DIMZIN) and leaves other text alone; Validate refuses an
// empty field, text that is not a number and a number outside the range.
#pragma once

#include "host/sdk/framework/CEdit.h"

#include <optional>
#include <utility>

class CAcUiEdit : public CEdit {
public:
    // Ends included; Convert never clamps to it.
    void SetRange(double minimum, double maximum) { m_range = std::pair { minimum, maximum }; }
    void Convert();
    BOOL Validate();

private:
    std::optional<std::pair<double, double>> m_range;
};

class CAcUiNumericEdit : public CAcUiEdit {
};

// Degrees, in the same decimal display form as lengths.
class CAcUiAngleEdit : public CAcUiEdit {
};
