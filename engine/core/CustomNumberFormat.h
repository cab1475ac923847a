#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"
#include "engine/core/DecimalNumber.h"

namespace engine {

// Custom numeric patterns ("0.00", "#,##0", "0.#"), for NumberFormat.
std::optional<std::string> FormatCustomNumber(DecimalNumber number, std::string_view pattern,
                                              const Culture& culture);

// Whether `digitsRight` integer digits to the right of a spot make a group
// boundary under the culture's group sizes.
bool IsGroupBoundary(int digitsRight, const Culture& culture);

}  // namespace engine
