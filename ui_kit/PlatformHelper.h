#pragma once
#include "engine/platform/phone/SystemLanguage.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Platform {

// The build's store and platform, its link table (GooglePlay.csv: field 2 is
// the key, field 3 the value, both trimmed) and its calls into the phone's
// activity, which the desktop bridge answers.
class PlatformHelper {
public:
    static std::string GetPlatformString();
    static std::string GetPlatformName();
    // The root folder of the asset packs; it does not follow GetPlatformString.
    static std::string GetBundleRootPath();

    // The link-table value of `key`, read afresh on every call; the first
    // matching line wins. None when the table or the key is missing.
    static std::optional<std::string> ReadConfig(std::string_view key);
    // The value of `key` in the text of a link table.
    static std::optional<std::string> FindConfig(std::string_view table, std::string_view key);

    static void RateApp();
    static void JoinMarket();
    // Opens "mailto:" the support address, with subject and body URI-escaped.
    static void SendEmail(const std::string& subject, const std::string& body);

    // Sends the game to the background; the desktop's answer quits.
    static void ApplicationQuit();
    static void OpenSetting();
    // The device's language; the system language when the name does not parse.
    static engine::SystemLanguage GetLanguage();
    // The device's ISO-3 country code; "Unknow" when the call fails.
    static std::string GetCountry();

    static constexpr const char* kConfigFile = "GooglePlay.csv";

private:
    static void OpenStorePage();
};

}  // namespace Tarnwick::Platform
