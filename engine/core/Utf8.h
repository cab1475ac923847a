#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text helpers. Bad input never fails: each ill-formed piece (a stray or
// overlong byte, an encoded surrogate, a cut-off sequence) reads as one U+FFFD,
// skipping the longest prefix that could have begun a valid sequence, as the
// Unicode standard recommends.
namespace engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr std::size_t npos = std::string_view::npos;

// The code point starting at byte `pos`, moving `pos` past it. Call only with
// pos < text.size().
char32_t DecodeNext(std::string_view text, std::size_t& pos);

std::u32string ToCodePoints(std::string_view text);
// Encodes one code point; surrogates and values above U+10FFFF become U+FFFD.
void Append(std::string& out, char32_t codePoint);
std::string FromCodePoints(std::u32string_view codePoints);

// Code points, an ill-formed piece counting as one.
std::size_t Length(std::string_view text);
// The bytes of `count` code points from code point `start`; clamped to the text.
std::string Substring(std::string_view text, std::size_t start, std::size_t count = npos);

bool IsValid(std::string_view text);
// The text with every ill-formed piece replaced by U+FFFD.
std::string Sanitize(std::string_view text);

// UTF-16, where the game's older texts count their lengths.
std::u16string ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view text);
std::size_t Utf16Length(std::string_view text);

}  // namespace engine::Utf8
