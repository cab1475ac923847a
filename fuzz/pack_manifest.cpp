// The pack manifest: only plain pack names (safe to join to the packs folder)
// with well-formed hashes come through, and what parses writes back the same.
#include "FuzzSupport.h"
#include "engine/assets/AssetPackManifest.h"
#include "engine/assets/PackHash.h"
#include "engine/storage/Files.h"

using engine::AssetPackManifest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const auto manifest = AssetPackManifest::Parse(spider::fuzz::Text(data, size));
    if (!manifest) return 0;
    for (const auto& entry : manifest->Entries()) {
        FUZZ_CHECK(AssetPackManifest::IsPlainPackName(entry.name));
        FUZZ_CHECK(engine::PackHash::IsHashText(entry.hash));
        const auto joined = engine::Files::JoinInside("/packs", entry.name);
        FUZZ_CHECK(joined && *joined == "/packs/" + entry.name);
        FUZZ_CHECK(manifest->GetAssetBundleHash(entry.name) == entry.hash);
    }
    const auto again = AssetPackManifest::Parse(manifest->ToJson());
    FUZZ_CHECK(again && again->Entries().size() == manifest->Entries().size());
    for (std::size_t i = 0; i < again->Entries().size(); ++i) {
        FUZZ_CHECK(again->Entries()[i].name == manifest->Entries()[i].name);
        FUZZ_CHECK(again->Entries()[i].hash == manifest->Entries()[i].hash);
    }
    return 0;
}
