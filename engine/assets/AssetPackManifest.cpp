/*
 * Reads and writes the JSON list of packs and their hashes. FromPack takes the text out of a
 * loaded pack and passes it to Parse, which checks the outer shape, then each item, and stores the
 * good items through Add; ToJson writes the same shape back. Entries are kept in a vector and
 * searched from the front, so the order of first addition survives.
 */
#include "engine/assets/AssetPackManifest.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackHash.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A member that must be text; anything else reads as "" (json::value would throw).
std::string TextMember(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return "";
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

bool AssetPackManifest::IsPlainPackName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    // The search for two dots above has already refused ".." and names like "a..b"; a single dot
    // is left to refuse here.
    return name != ".";
}

std::optional<AssetPackManifest> AssetPackManifest::Parse(std::string_view text) {
    auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // With exceptions off, bad JSON comes back as a discarded value. The object test comes before
    // the member tests because indexing another kind of value by key throws. The version member is
    // not looked at.
    if (doc.is_discarded() || !doc.is_object() || TextMember(doc, "format") != kFormat || !doc.contains("packs") ||
        !doc["packs"].is_array()) {
        Log::Error("pack manifest does not parse");
        return std::nullopt;
    }
    AssetPackManifest manifest;
    for (const auto& item : doc["packs"]) {
        std::string name = TextMember(item, "name");
        std::string hash = TextMember(item, "hash");
        if (!IsPlainPackName(name) || !PackHash::IsHashText(hash)) {
            Log::Error("pack manifest: entry '" + name + "' ignored: not a plain pack name with a 32-digit hash");
            continue;
        }
        manifest.Add(std::move(name), std::move(hash));
    }
    return manifest;
}

std::optional<AssetPackManifest> AssetPackManifest::FromPack(AssetPack& pack) {
    auto text = pack.LoadAsset<TextAsset>(kEntryName);
    if (!text) {
        Log::Error("pack " + pack.name() + " holds no " + kEntryName);
        return std::nullopt;
    }
    return Parse(text->text());
}

void AssetPackManifest::Add(std::string name, std::string hash) {
    for (auto& e : entries_) {
        // Adding a, b and then a again leaves a, b, with a holding the newer hash.
        if (e.name == name) {
            e.hash = std::move(hash);
            return;
        }
    }
    entries_.push_back({std::move(name), std::move(hash)});
}

std::string AssetPackManifest::ToJson() const {
    // ordered_json keeps members in the order written here; plain json would sort them by key.
    nlohmann::ordered_json packs = nlohmann::ordered_json::array();
    for (const auto& e : entries_) packs.push_back({{"name", e.name}, {"hash", e.hash}});
    nlohmann::ordered_json doc = {{"format", kFormat}, {"version", 1}, {"packs", std::move(packs)}};
    return doc.dump(1) + "\n";
}

std::vector<std::string> AssetPackManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& e : entries_) names.push_back(e.name);
    return names;
}

std::string AssetPackManifest::GetAssetBundleHash(std::string_view name) const {
    for (const auto& e : entries_) {
        if (e.name == name) return e.hash;
    }
    return "";
}

}  // namespace engine
