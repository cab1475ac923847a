#pragma once
// What the fuzz targets share: quiet logs, checks that stop the run, views of
// the input, and a scratch folder for readers that only read files.
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace spider::fuzz {

// Readers log every refusal; a fuzzer feeds them millions.
inline void Quiet() {
    static const bool done = [] {
        engine::Log::SetConsoleEnabled(false);
        engine::Log::SetMinimumLevel(engine::LogLevel::None);
        return true;
    }();
    (void)done;
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
    std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The pieces between separators; n separators give n + 1 pieces.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// A folder of its own for this process, removed at exit.
const std::string& ScratchFolder();

}  // namespace spider::fuzz

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::spider::fuzz::Fail(#condition, __FILE__, __LINE__))
