#pragma once
#include "art/Output.h"

namespace art {

void WriteThemeArt(const Output& out);

}  // namespace art
