/*
 * Builds the list of packs once and answers name lookups from it, on top of small file and text
 * helpers. The first use of Packs reads packs.json, walks each pack's folder and keeps the result
 * for the rest of the run; FindPack, Lookup and LookupIn search that one list. An Entry holds only
 * the place of its bytes, so Text reads the file anew at each call, while a file added after the
 * first use is not found.
 */
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace content_test {

fs::path SourceDir() { return fs::path(SPIDER_SOURCE_DIR); }
fs::path ContentDir() { return SourceDir() / "content"; }

// A file that can't be opened gives an empty string, just like an empty file; ReadJson throws on
// both. Binary mode keeps the bytes as they are, which PngSize needs.
std::string ReadFile(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

nlohmann::json ReadJson(const fs::path& path) { return nlohmann::json::parse(ReadFile(path)); }

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> SplitLines(const std::string& text) { return Split(text, '\n'); }

// Gives one piece more than there are separators: "a,,b" at ',' gives "a", "" and "b", and an
// empty line gives one empty piece.
std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t at = line.find(sep, start);
    out.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

std::optional<int> ParseInt(const std::string& field) {
  std::string t = Trim(field);
  // from_chars accepts a minus but no plus, so a leading plus is dropped first.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  int v = 0;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // "12a" parses as 12 but leaves ptr on the 'a'; a number too big for int sets ec. Both give
  // nullopt.
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

namespace {

std::vector<Pack> LoadPacks() {
  std::vector<Pack> packs;
  const auto doc = ReadJson(ContentDir() / "packs.json");
  for (const auto& p : doc.at("packs")) {
    Pack pack;
    pack.name = p.at("name").get<std::string>();
    pack.dir = p.at("dir").get<std::string>();
    pack.list = p.value("list", std::string("both"));
    if (p.contains("system_files"))
      for (const auto& [entry, source] : p.at("system_files").items())
        pack.system_files[entry] = source.get<std::string>();
    const fs::path dir = ContentDir() / pack.dir;
    if (fs::is_directory(dir))
      for (const auto& f : fs::recursive_directory_iterator(dir))
        if (f.is_regular_file())
          pack.entries.push_back({pack.name, fs::relative(f.path(), dir).generic_string(), f.path()});
    for (const auto& [entry, source] : pack.system_files) pack.entries.push_back({pack.name, entry, source});
    // Directory iteration has no fixed order; sorting makes the first match in a lookup the same
    // on every machine.
    std::sort(pack.entries.begin(), pack.entries.end(),
              [](const Entry& a, const Entry& b) { return a.path < b.path; });
    packs.push_back(std::move(pack));
  }
  return packs;
}

// A dot before the last slash belongs to a folder, so "a.b/c" stays whole.
std::string StripExtension(const std::string& path) {
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

std::string BareName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only the entry's extension may be left out: "ui/icon" matches "ui/icon.png", "ui/icon.jpg" does
// not.
bool FullMatch(const std::string& wanted, const std::string& entry) {
  const std::string w = Lower(wanted), e = Lower(entry);
  return w == e || w == StripExtension(e);
}

}  // namespace

const std::vector<Pack>& Packs() {
  static const std::vector<Pack> packs = LoadPacks();
  return packs;
}

const Pack* FindPack(const std::string& name) {
  for (const auto& p : Packs())
    if (p.name == name) return &p;
  return nullptr;
}

std::optional<Entry> Lookup(const std::string& name) {
  for (const auto& p : Packs())
    for (const auto& e : p.entries)
      if (FullMatch(name, e.path)) return e;
  // Reached only when no pack has a full match, so a full path in the last pack beats a bare name
  // in the first. Folders in the wanted name are dropped here.
  const std::string bare = Lower(BareName(name));
  for (const auto& p : Packs())
    for (const auto& e : p.entries)
      if (bare == Lower(BareName(e.path)) || bare == Lower(StripExtension(BareName(e.path)))) return e;
  return std::nullopt;
}

std::optional<Entry> LookupIn(const std::string& pack, const std::string& path) {
  const Pack* p = FindPack(pack);
  if (!p) return std::nullopt;
  for (const auto& e : p->entries)
    if (FullMatch(path, e.path)) return e;
  return std::nullopt;
}

std::string Text(const std::string& name) {
  const auto e = Lookup(name);
  // EXPECT lets the test run on, with an empty text.
  EXPECT_TRUE(e.has_value()) << "no asset named " << name;
  return e ? ReadFile(e->file) : std::string();
}

std::optional<Size> PngSize(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  static const std::string signature = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  // Big-endian: bytes 00 00 04 38 give 4 * 256 + 56 = 1080. The uint8_t cast comes first because a
  // signed char of 0x80 or more would spread its sign over the higher bytes.
  auto be32 = [&](size_t at) {
    return static_cast<int>((static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24) |
                            (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16) |
                            (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8) |
                            static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])));
  };
  return Size{be32(16), be32(20)};
}

}  // namespace content_test
