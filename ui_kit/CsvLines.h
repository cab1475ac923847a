#pragma once
#include <algorithm>
#include <string_view>

namespace Tarnwick::Platform {

// Calls `fn` with each line of `text` split at line feeds only (the store
// tables' rule); `fn` returns false to stop.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!fn(text.substr(start, end - start))) return;
        start = end + 1;
    }
}

}  // namespace Tarnwick::Platform
