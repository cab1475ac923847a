#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"
#include "engine/core/FormatArg.h"
#include "engine/core/NumberFormat.h"

namespace engine {

// Composite formatting as the game's texts are written: "{0}", "{1,5}",
// "{0,-5}", "{0:N0}", "{1,8:0.00}", with "{{" and "}}" for literal braces.
// Numbers follow FormatNumber, date-times FormatDateTime ("{0:MMM dd, yyyy}").
// Widths count UTF-16 units, as the texts' own platform does.
//
// A faulty format (a stray brace, a bad item, a missing argument, a pattern that
// does not apply to its argument) gives the format text back unchanged; it
// never throws.
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string FormatWith(const Culture& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(culture, format, list);
}

// With the current culture.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatWith(Culture::Current(), format, args...);
}

}  // namespace engine
