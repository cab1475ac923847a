/*
 * Appends the basic pieces of the JSON text, namely numbers, strings and member names, to one
 * growing string. The header's templates walk the fields and call these in order. Numbers go
 * through std::to_chars, so the locale cannot change the decimal point.
 */
#include "framework/RecordJson.h"

#include "engine/core/Utf8.h"

#include <charconv>
#include <cmath>

namespace Tarnwick::Helpers {
namespace {

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would fall into the control
        // character branch below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    out += '"';
}

}  // namespace

void RecordJson::WriteInteger(std::string& out, std::int64_t value) {
    // The longest 64-bit value takes 20 characters, sign included; to_chars adds no terminator, so
    // its end pointer bounds the text.
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The float's shortest text, so 0.1f is written 0.1; JSON has no infinities.
void RecordJson::Write(std::string& out, float value) {
    if (!std::isfinite(value)) value = 0.0f;
    char text[32];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void RecordJson::Write(std::string& out, const std::string& value) {
    if (engine::Utf8::IsValid(value)) AppendEscaped(out, value);
    else AppendEscaped(out, engine::Utf8::Sanitize(value));
}

void RecordJson::WriteName(std::string& out, char& separator, const char* name) {
    out += separator;
    // Still '{' after the last field only if the record had none, which is how Close knows to
    // write "{}".
    separator = ',';
    AppendEscaped(out, name);
    out += ':';
}

}  // namespace Tarnwick::Helpers
