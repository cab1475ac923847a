/*
 * Makes short hash texts from bytes or a whole file, and checks or compares such texts without
 * regard to letter case.
 */
#include "engine/assets/PackHash.h"

#include "engine/storage/Files.h"

#include <cctype>
#include <openssl/sha.h>

namespace engine {

std::string PackHash::Of(const std::uint8_t* data, std::size_t size) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(data, size, digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (int i = 0; i < 16; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        // The high half of the byte goes first, so 0x4f becomes "4f".
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

std::string PackHash::OfFile(const std::string& path) {
    if (!Files::Exists(path)) return "";
    auto bytes = Files::ReadBytes(path);
    // A failed read gives "", which IsHashText refuses, so Matches is false for it even against
    // another "".
    return bytes ? Of(*bytes) : "";
}

bool PackHash::IsHashText(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool PackHash::Matches(std::string_view a, std::string_view b) {
    if (!IsHashText(a) || !IsHashText(b)) return false;
    // Both texts passed IsHashText, so they are 32 characters long and the index stays inside
    // them.
    for (std::size_t i = 0; i < 32; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

}  // namespace engine
