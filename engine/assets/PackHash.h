#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A pack's content hash: the first 16 bytes of the SHA-256 of the pack file,
// written as 32 lower-case hexadecimal digits. The manifest and the hash texts
// beside downloaded packs use this one form.
class PackHash {
public:
    static std::string Of(const std::uint8_t* data, std::size_t size);
    static std::string Of(const std::vector<std::uint8_t>& bytes) { return Of(bytes.data(), bytes.size()); }
    // "" when the file cannot be read.
    static std::string OfFile(const std::string& path);
    static bool IsHashText(std::string_view text);
    // Case-insensitive comparison of two hash texts; false when either is malformed.
    static bool Matches(std::string_view a, std::string_view b);
};

}  // namespace engine
