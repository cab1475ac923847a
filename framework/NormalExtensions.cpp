#include "framework/NormalExtensions.h"

namespace Tarnwick::Extensions {

std::array<std::string, 2> NormalExtensions::SplitTo2Length(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {std::string(text), std::string()};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

std::vector<int> NormalExtensions::StartToEnd(int start, int end) {
    std::vector<int> out;
    const int step = end < start ? -1 : 1;
    // Stops on reaching end, so neither end of the int range steps past it.
    for (int i = start;; i += step) {
        out.push_back(i);
        if (i == end) break;
    }
    return out;
}

}  // namespace Tarnwick::Extensions
