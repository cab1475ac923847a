#pragma once
#include "engine/core/Result.h"

#include <string>

namespace Spider {

// The stored settings as they are, without PlayerPrefsHelper's encoding.
// A value of another type than asked for reads as the default.
class MyStateManager {
public:
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Commits the stored settings to disk now; ErrorCode::Io when that fails
    // (the values stay in memory and the next Save tries again).
    static engine::Result<> Save();
};

}  // namespace Spider
