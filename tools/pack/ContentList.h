#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace spider::pack {

// One pack as content/packs.json describes it.
struct PackSource {
    std::string name;                               // "local.assetbundle"
    std::string dir;                                // below the content folder: "packs/local"
    bool localOnly = false;                         // "list": "local" -> builds_local, else builds_files_both
    std::map<std::string, std::string> systemFiles;  // entry path -> file outside the repository
};

struct ContentList {
    std::string root = "Vospel-GooglePlay";
    std::string resources;  // folder below content/ copied to the built-in resources, or ""
    std::vector<PackSource> packs;
    // Loose shipped files (the streaming assets): output name -> source below content/.
    std::map<std::string, std::string> streamingFiles;
};

// Reads content/packs.json. Unknown members are ignored; a missing file is an
// empty list. nullopt (with a message on stderr) when the file is malformed.
std::optional<ContentList> ReadContentList(const std::string& path);

}  // namespace spider::pack
