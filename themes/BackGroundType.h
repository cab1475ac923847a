#pragma once
#include "themes/Theme.h"

namespace Spider {

// A table-background style of the older model: `name` is the stem of its pictures.
struct BackGroundType : Theme {};

}  // namespace Spider
