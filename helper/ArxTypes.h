// The value types the helper's operations pass: byte strings (UTF-8) and lists of them.
#pragma once

#include "helper/ArxStringArray.h"
