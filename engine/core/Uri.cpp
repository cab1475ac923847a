/*
 * Percent-encodes text one byte at a time without decoding characters, so a multi-byte character
 * becomes several escapes: the bytes C3 A9 give %C3%A9.
 */
#include "engine/core/Uri.h"

namespace engine::Uri {
namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string EscapeDataString(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    for (char ch : utf8) {
        // Where char is signed, a byte above 7F would otherwise shift to a negative kHex index.
        auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out.push_back(ch);
            continue;
        }
        out.push_back('%');
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0x0F]);
    }
    return out;
}

}  // namespace engine::Uri
