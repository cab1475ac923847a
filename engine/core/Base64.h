#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
namespace engine::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
std::string Encode(std::string_view bytes);

// Spaces, tabs, carriage returns and line feeds anywhere are skipped. What is
// left must be whole groups of four, '=' only as one or two closing pads.
// Unused bits of the last character are not checked. nullopt on anything else.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
// The decoded bytes as they are; not checked as UTF-8.
std::optional<std::string> DecodeToString(std::string_view text);

}  // namespace engine::Base64
