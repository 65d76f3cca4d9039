// Which blocks are the layouts.
#include "host/db/BlockRecord.h"

#include "host/base/AsciiCase.h"

namespace db {

// The name alone decides, compared without regard to ASCII case, so "*MODEL_SPACE" is model space
// too.
bool BlockRecord::is_model_space() const { return base::equals_ignoring_ascii_case(name(), model_space_name); }
bool BlockRecord::is_paper_space() const { return base::equals_ignoring_ascii_case(name(), paper_space_name); }

}
