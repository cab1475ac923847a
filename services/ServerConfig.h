#pragma once
#include "framework/JsonRecord.h"

#include <optional>
#include <string>

namespace Tarnwick::Configs {

// The server addresses of the text asset "server_config.json". It ships in the
// local pack, which is never fetched, so a downloaded pack cannot move them.
struct ServerConfig {
    std::string DownloadServerPath;    // the content server's base address
    std::string TournamentServerPath;  // read by nothing yet

    // Read again on every call; none when the asset is missing or is no record.
    static std::optional<ServerConfig> Get(const std::string& fileName);
    static std::optional<ServerConfig> GetDefault();

    static constexpr const char* kDefaultFile = "server_config.json";
};

void to_json(Helpers::RecordJson& json, const ServerConfig& config);
// Members that are missing or not texts keep their defaults.
void from_json(const Helpers::RecordJson& json, ServerConfig& config);

}  // namespace Tarnwick::Configs
