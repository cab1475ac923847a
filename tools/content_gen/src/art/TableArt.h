#pragma once
#include "art/Output.h"

namespace art {

void WriteTableArt(const Output& out);

}  // namespace art
