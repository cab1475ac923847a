/*
 * Round-trips a pack manifest through its JSON text, feeds the parser texts and entries it must
 * turn down, and reads a manifest back out of a pack built in memory. Two levels of failure are
 * kept apart. A text of the wrong overall shape gives no manifest at all, while a bad entry in a
 * well-formed text is dropped alone and logged.
 */
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackManifest.h"
#include "engine/core/Log.h"

#include "PackTestData.h"

#include <gtest/gtest.h>

using engine::AssetPackManifest;

namespace {

// 32 hex digits, the form the parser accepts as a hash; "abc" and a text starting with "zz" are
// both turned down below.
const std::string kHash = "0123456789abcdef0123456789abcdef";

// The names are added in reverse alphabetical order, so a manifest that sorted its packs would
// fail here.
TEST(AssetPackManifest, RoundTripsInOrder) {
    AssetPackManifest manifest;
    manifest.Add("local.assetbundle", kHash);
    manifest.Add("config.assetbundle", "ffffffffffffffffffffffffffffffff");
    auto parsed = AssetPackManifest::Parse(manifest.ToJson());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->GetAllAssetBundles(), (std::vector<std::string>{"local.assetbundle", "config.assetbundle"}));
    EXPECT_EQ(parsed->GetAssetBundleHash("local.assetbundle"), kHash);
    EXPECT_EQ(parsed->GetAssetBundleHash("other.assetbundle"), "");
}

TEST(AssetPackManifest, TextsThatAreNotAManifestFail) {
    // The texts fail at different depths: no JSON, the wrong root type, a missing format, missing
    // packs, packs that are an object instead of an array, and JSON that breaks off inside an
    // entry.
    for (const char* text : {"", "not json", "[]", "{\"packs\":[]}", "{\"format\":\"spider-pack-manifest\"}",
                             "{\"format\":\"spider-pack-manifest\",\"packs\":{}}",
                             "{\"format\":\"spider-pack-manifest\",\"packs\":[{\"name\":"}) {
        // A new capture for each text, so the error of one text cannot satisfy the check of the
        // next.
        engine::LogCapture log;
        EXPECT_FALSE(AssetPackManifest::Parse(text)) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "manifest")) << text;
    }
}

// The unknown fields "version", "extra" and "list" must not stop the parse. In the raw string a\\b
// is JSON for a\b, the backslash form of a/b.
TEST(AssetPackManifest, UnsafeNamesAndBadHashesAreLeftOut) {
    const std::string text = R"({"format":"spider-pack-manifest","version":7,"extra":{"a":1},"packs":[
        {"name":"good.assetbundle","hash":")" + kHash + R"(","list":"both"},
        {"name":"../evil.assetbundle","hash":")" + kHash + R"("},
        {"name":"/etc/evil","hash":")" + kHash + R"("},
        {"name":"a/b.assetbundle","hash":")" + kHash + R"("},
        {"name":"a\\b.assetbundle","hash":")" + kHash + R"("},
        {"name":"x..y","hash":")" + kHash + R"("},
        {"name":"..","hash":")" + kHash + R"("},
        {"name":"","hash":")" + kHash + R"("},
        {"name":"short.assetbundle","hash":"abc"},
        {"name":"nonhex.assetbundle","hash":"zz23456789abcdef0123456789abcdef"},
        {"name":"number.assetbundle","hash":5},
        "not an object",
        {"name":"also-good_1.assetbundle","hash":")" + kHash + R"("}]})";
    engine::LogCapture log;
    auto manifest = AssetPackManifest::Parse(text);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"good.assetbundle", "also-good_1.assetbundle"}));
    // One error for each entry left out: seven bad names, three bad hashes and one element that is
    // not an object. The two good entries log none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 11);
}

TEST(AssetPackManifest, ReadsFromTheManifestPack) {
    AssetPackManifest manifest;
    manifest.Add("local.assetbundle", kHash);
    engine::PackWriter w;
    w.Add(AssetPackManifest::kEntryName, manifest.ToJson());
    auto pack = engine::AssetPack::LoadFromMemory(spider::test::BuildPack(w), "Vospel-GooglePlay.assetbundle");
    ASSERT_TRUE(pack);
    auto read = AssetPackManifest::FromPack(*pack);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetAssetBundleHash("local.assetbundle"), kHash);

    // A pack can load well and still hold no manifest entry; FromPack then gives none.
    engine::PackWriter empty;
    empty.Add("other.txt", std::string("x"));
    auto noManifest = engine::AssetPack::LoadFromMemory(spider::test::BuildPack(empty), "x.assetbundle");
    engine::LogCapture log;
    EXPECT_FALSE(AssetPackManifest::FromPack(*noManifest));
}

}  // namespace
