#pragma once
// Reading the content folder the way the packer and the game see it: packs
// from content/packs.json, entries at their asset paths, the lookup rule of
// the pack index, and the small text rules the tables are read with.
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace content_test {

namespace fs = std::filesystem;

fs::path SourceDir();
fs::path ContentDir();
std::string ReadFile(const fs::path& path);
nlohmann::json ReadJson(const fs::path& path);

struct Entry {
  std::string pack;   // "config.assetbundle"
  std::string path;   // asset path inside the pack
  fs::path file;      // where its bytes come from
};

struct Pack {
  std::string name;
  std::string dir;
  std::string list;  // "local" or "both"
  std::map<std::string, std::string> system_files;
  std::vector<Entry> entries;
};

const std::vector<Pack>& Packs();
const Pack* FindPack(const std::string& name);

// The pack index rule: a full asset path matches case-insensitively, with or
// without its extension; otherwise the bare file name, also with or without
// its extension ("hint_light"); packs in list order.
std::optional<Entry> Lookup(const std::string& name);
// The same inside one pack only (full path, case-insensitive).
std::optional<Entry> LookupIn(const std::string& pack, const std::string& path);
// A text asset found by Lookup, or the test fails.
std::string Text(const std::string& name);

std::string Lower(std::string s);
std::string Trim(const std::string& s);
std::vector<std::string> SplitLines(const std::string& text);  // at "\n", empty pieces kept
std::vector<std::string> Split(const std::string& line, char sep);
// A whole number as the tables read them: white space and a sign allowed.
std::optional<int> ParseInt(const std::string& field);

struct Size { int w = 0, h = 0; };
std::optional<Size> PngSize(const fs::path& file);

}  // namespace content_test
