// The pack list: every pack has sources, every source folder is listed, names
// follow the asset paths the game asks for, and the built packs are where the
// shipped lists say and hold exactly what content/ holds now.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetPack.h"

#include "ContentFiles.h"

namespace content_test {
namespace {

TEST(Packs, EveryPackHasItsSourcesAndAFittingName) {
  std::set<std::string> names;
  for (const auto& p : Packs()) {
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(names.insert(p.name).second) << "listed twice";
    ASSERT_GT(p.name.size(), 12u);
    EXPECT_EQ(p.name.substr(p.name.size() - 12), ".assetbundle");
    EXPECT_EQ(p.dir, "packs/" + p.name.substr(0, p.name.size() - 12));
    EXPECT_TRUE(p.list == "local" || p.list == "both") << p.list;
    EXPECT_FALSE(p.entries.empty());
    for (const auto& [entry, source] : p.system_files)
      EXPECT_TRUE(fs::is_regular_file(source)) << entry << " <- " << source << " (run scripts/setup.sh)";
  }
}

TEST(Packs, EverySourceFolderIsListed) {
  for (const auto& dir : fs::directory_iterator(ContentDir() / "packs")) {
    const std::string name = dir.path().filename().string() + ".assetbundle";
    EXPECT_NE(FindPack(name), nullptr) << dir.path() << " is not in packs.json";
  }
}

TEST(Packs, PacksTheGameLoadsByNameExist) {
  for (const char* name : {"local.assetbundle", "config.assetbundle", "common.assetbundle",
                           "play_backgrounds_1.assetbundle"})
    EXPECT_NE(FindPack(name), nullptr) << name;
  // Only the local pack is kept from updates.
  EXPECT_EQ(FindPack("local.assetbundle")->list, "local");
}

TEST(Packs, AssetPathsAreUniqueAcrossPacks) {
  // The same full path in two packs would make the result depend on load order.
  std::map<std::string, std::string> seen;
  for (const auto& p : Packs())
    for (const auto& e : p.entries) {
      const auto [it, fresh] = seen.emplace(Lower(e.path), p.name);
      EXPECT_TRUE(fresh) << e.path << " in " << p.name << " and " << it->second;
    }
}

TEST(Packs, StreamingFilesExist) {
  const auto doc = ReadJson(ContentDir() / "packs.json");
  ASSERT_TRUE(doc.contains("streaming_files"));
  EXPECT_TRUE(doc.at("streaming_files").contains("PokerData.txt"));
  for (const auto& [name, source] : doc.at("streaming_files").items())
    EXPECT_TRUE(fs::is_regular_file(ContentDir() / source.get<std::string>())) << name;
}

TEST(Packs, FontsTheLabelsAskForAreInTheLocalPack) {
  const std::string english = Text("normal_regions/English.json");
  const auto table = nlohmann::json::parse(english);
  for (const std::string& font : {table.at("normal_font").get<std::string>(),
                                 std::string("Assets/Builds/local/fonts/SourceHanSansKR-Bold.ttf")}) {
    const auto e = LookupIn("local.assetbundle", font);
    EXPECT_TRUE(e.has_value()) << font;
  }
}

TEST(Packs, BuiltPacksMatchTheShippedLists) {
  const fs::path root = fs::path(SPIDER_BINARY_DIR) / "Vospel-GooglePlay";
  if (!fs::is_directory(root)) GTEST_SKIP() << "packs not built in " << root;
  const std::string both = ReadFile(root / "builds_files_both");
  const std::string local = ReadFile(root / "builds_local");
  // A line names the pack when it is the pack's path or ends with "/" and its name.
  auto listed = [](const std::string& list, const std::string& pack) {
    for (const auto& raw : SplitLines(list)) {
      const std::string line = Lower(Trim(raw)), name = Lower(pack);
      if (line == name || (line.size() > name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0 &&
                           line[line.size() - name.size() - 1] == '/'))
        return true;
    }
    return false;
  };
  EXPECT_TRUE(fs::is_regular_file(root / "Vospel-GooglePlay.assetbundle"));
  for (const auto& p : Packs()) {
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(fs::is_regular_file(root / p.name));
    EXPECT_EQ(listed(local, p.name), p.list == "local");
    EXPECT_EQ(listed(both, p.name), p.list == "both");
  }
}

// A build that skipped the packer (or ran it on an older content/) ships packs
// that differ from their sources; every entry and byte is compared.
TEST(Packs, ShippedPacksHoldExactlyTheirSources) {
  const fs::path out = fs::path(SPIDER_BINARY_DIR);
  const fs::path root = out / "Vospel-GooglePlay";
  ASSERT_TRUE(fs::is_directory(root)) << "packs not built in " << root;
  auto hidden = [](const std::string& path) { return path.front() == '.' || path.find("/.") != std::string::npos; };
  for (const auto& p : Packs()) {
    SCOPED_TRACE(p.name);
    auto pack = engine::AssetPack::LoadFromFile((root / p.name).string());
    ASSERT_TRUE(pack);
    std::set<std::string> expected;
    for (const auto& e : p.entries) {
      if (hidden(e.path)) continue;
      expected.insert(e.path);
      const auto bytes = pack->ReadEntry(e.path);
      EXPECT_TRUE(bytes && std::string(bytes->begin(), bytes->end()) == ReadFile(e.file))
          << e.path << " is missing or differs from " << e.file;
    }
    for (const auto& path : pack->GetAllAssetNames())
      EXPECT_TRUE(expected.count(path)) << path << " is shipped but has no source";
  }
  const auto doc = ReadJson(ContentDir() / "packs.json");
  for (const auto& [name, source] : doc.at("streaming_files").items())
    EXPECT_EQ(ReadFile(out / name), ReadFile(ContentDir() / source.get<std::string>())) << name;
}

}  // namespace
}  // namespace content_test
