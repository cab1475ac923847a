#pragma once
#include "art/Output.h"

namespace art {

void WriteUiKit(const Output& out);

}  // namespace art
