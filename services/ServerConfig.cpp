/*
 * Reads a pair of server addresses from a JSON text asset and writes them back as JSON. Get leaves
 * the parsing to the record reader, which relies on from_json below, and passes a failed read on
 * as an empty optional.
 */
#include "services/ServerConfig.h"

#include <stdexcept>

namespace Tarnwick::Configs {
namespace {

void ReadText(const Helpers::RecordJson& json, const char* key, std::string& into) {
    const auto it = json.find(key);
    // The type is checked first because get would throw on a value that is not a string, and one
    // bad address would then cost the whole record.
    if (it != json.end() && it->is_string()) into = it->get<std::string>();
}

}  // namespace

std::optional<ServerConfig> ServerConfig::Get(const std::string& fileName) {
    auto record = Helpers::RecordFromAsset<ServerConfig>(fileName);
    if (!record) return std::nullopt;
    return *record;
}

std::optional<ServerConfig> ServerConfig::GetDefault() { return Get(kDefaultFile); }

void to_json(Helpers::RecordJson& json, const ServerConfig& config) {
    json = {{"DownloadServerPath", config.DownloadServerPath}, {"TournamentServerPath", config.TournamentServerPath}};
}

void from_json(const Helpers::RecordJson& json, ServerConfig& config) {
    // Caught by the record reader: a value that is no object is no record.
    if (!json.is_object()) throw std::invalid_argument("not an object");
    ReadText(json, "DownloadServerPath", config.DownloadServerPath);
    ReadText(json, "TournamentServerPath", config.TournamentServerPath);
}

}  // namespace Tarnwick::Configs
