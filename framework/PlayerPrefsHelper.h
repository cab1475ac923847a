#pragma once
#include "engine/core/Result.h"

#include <string>

namespace Tarnwick::Helpers {

// Text values in the stored settings, kept as the Base64 (with padding) of
// their UTF-8 bytes; an empty text is kept as the empty value. Each read and
// write holds the lock of its key, so one key's accesses never interleave.
// Nothing here commits the stored settings to disk.
class PlayerPrefsHelper {
public:
    // "" when the key is absent, its value empty, or the value cannot be decoded.
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& vaule);

    // The same text, but a value that is there and cannot be decoded (a
    // number, not Base64, not UTF-8) is ErrorCode::Invalid instead of "", so a
    // caller can keep it rather than write over it.
    static engine::Result<std::string> ReadString(const std::string& key);
    // Moves the value of `key` to a side key of its own, as stored, and
    // returns that key ("" when `key` is absent).
    static std::string KeepAside(const std::string& key);
};

}  // namespace Tarnwick::Helpers
