#pragma once
#include <string>
#include <string_view>

#include "engine/core/Random.h"

// Random (version 4) GUID texts: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower
// case, y one of 8, 9, a, b.
namespace engine::Guid {

// From the program-wide generator, so a seeded run repeats its GUIDs.
std::string NewGuid();
std::string NewGuid(Random& random);

// The hyphenated 8-4-4-4-12 form of hexadecimal digits (either case); the
// version is not checked, so GUIDs made elsewhere pass too.
bool IsValid(std::string_view text);

}  // namespace engine::Guid
