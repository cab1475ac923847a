#pragma once
#include <map>
#include <string>
#include <string_view>

namespace Tarnwick::Platform {

// The store's string table (string_googleplay.csv) of advertising unit ids:
// field 1 untrimmed is the key, field 2 trimmed the value. Read once, when
// first asked.
class PlatformStringHelper {
public:
    // "" when the table lacks the key (or the table is missing).
    static std::string GetString(std::string_view string_key);

    // The entries of a table's text: lines without a comma are skipped, and
    // of repeated keys the first stays.
    static std::map<std::string, std::string, std::less<>> Parse(std::string_view table);

    static constexpr const char* kTableFile = "string_googleplay.csv";

private:
    static const std::map<std::string, std::string, std::less<>>& string_configs();
};

}  // namespace Tarnwick::Platform
