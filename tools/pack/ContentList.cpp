/*
 * Reads the JSON pack list into a ContentList, checking names and paths before anything is stored.
 * ReadContentList takes the top-level members and hands each element of "packs" to ReadPack. The
 * first problem ends the read: Fail prints it and gives false, which ReadPack returns directly and
 * ReadContentList turns into nullopt, so a caller gets a whole list or none.
 */
#include "ContentList.h"

#include "engine/assets/AssetPackManifest.h"
#include "engine/storage/Files.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace spider::pack {
namespace {

using nlohmann::json;

bool Fail(const std::string& message) {
    std::fprintf(stderr, "spider_pack: packs.json: %s\n", message.c_str());
    return false;
}

// An absent member and one of the wrong type both read as "". A number given as "name" therefore
// reaches the name check as an empty name, and a number given as "list" counts as not given.
std::string Text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// Fills the pack member by member, so after a false return it may be half filled and must be
// dropped.
bool ReadPack(const json& item, PackSource& pack) {
    if (!item.is_object()) return Fail("every pack must be an object");
    pack.name = Text(item, "name");
    pack.dir = Text(item, "dir");
    if (!engine::AssetPackManifest::IsPlainPackName(pack.name)) return Fail("bad pack name '" + pack.name + "'");
    if (!engine::Files::IsSafeRelativePath(pack.dir)) return Fail("pack " + pack.name + ": bad dir '" + pack.dir + "'");
    const std::string list = Text(item, "list");
    if (!list.empty() && list != "both" && list != "local") return Fail("pack " + pack.name + ": list must be both or local");
    pack.localOnly = list == "local";
    if (auto files = item.find("system_files"); files != item.end()) {
        if (!files->is_object()) return Fail("pack " + pack.name + ": system_files must be an object");
        // Only the entry path must be a plain relative one. The source may be any string because
        // it names a file outside the repository; whether it exists is checked when the pack is
        // built.
        for (auto& [entry, source] : files->items()) {
            if (!source.is_string() || !engine::Files::IsSafeRelativePath(entry)) {
                return Fail("pack " + pack.name + ": bad system file entry '" + entry + "'");
            }
            pack.systemFiles[entry] = source.get<std::string>();
        }
    }
    return true;
}

}  // namespace

std::optional<ContentList> ReadContentList(const std::string& path) {
    ContentList list;
    // A missing file succeeds with the default root and no packs, while an existing file without a
    // "packs" array fails further down.
    if (!engine::Files::Exists(path)) return list;
    auto text = engine::Files::ReadText(path);
    // The last argument turns parse exceptions off, so bad syntax gives a discarded value. An
    // unreadable file gives a null value, and the check below rejects both.
    json doc = text ? json::parse(*text, nullptr, false) : json();
    if (doc.is_discarded() || !doc.is_object()) {
        Fail("not a JSON object");
        return std::nullopt;
    }
    if (std::string root = Text(doc, "root"); !root.empty()) list.root = root;
    list.resources = Text(doc, "resources");
    if (!engine::AssetPackManifest::IsPlainPackName(list.root) ||
        (!list.resources.empty() && !engine::Files::IsSafeRelativePath(list.resources))) {
        Fail("bad root or resources folder");
        return std::nullopt;
    }
    if (auto loose = doc.find("streaming_files"); loose != doc.end()) {
        if (!loose->is_object()) {
            Fail("\"streaming_files\" must be an object");
            return std::nullopt;
        }
        for (const auto& [name, source] : loose->items()) {
            if (!source.is_string() || !engine::Files::IsSafeRelativePath(name) ||
                !engine::Files::IsSafeRelativePath(source.get<std::string>())) {
                Fail("bad streaming file " + name);
                return std::nullopt;
            }
            list.streamingFiles[name] = source.get<std::string>();
        }
    }
    auto packs = doc.find("packs");
    if (packs == doc.end() || !packs->is_array()) {
        Fail("\"packs\" must be an array");
        return std::nullopt;
    }
    for (const auto& item : *packs) {
        PackSource pack;
        if (!ReadPack(item, pack)) return std::nullopt;
        // A pack's name is also its output file name, so a second pack of the same name would
        // overwrite the first.
        for (const auto& other : list.packs) {
            if (other.name == pack.name) {
                Fail("pack " + pack.name + " is listed twice");
                return std::nullopt;
            }
        }
        list.packs.push_back(std::move(pack));
    }
    return list;
}

}  // namespace spider::pack
