// A pack as it arrives: an archive that loads lists only safe entry paths,
// every entry resolves by its own path, and each is read and decoded as every
// asset type its kind allows (sounds and fonts excepted: their decoders are
// the third-party libraries'). The manifest is looked for as the game does.
#include "FuzzSupport.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackManifest.h"
#include "engine/storage/Files.h"

using engine::AssetType;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    auto pack = engine::AssetPack::LoadFromMemory({data, data + size}, "fuzz.assetbundle");
    if (!pack) return 0;
    for (const std::string& path : pack->GetAllAssetNames()) {
        FUZZ_CHECK(engine::Files::IsSafeRelativePath(path));
        const auto resolved = pack->Resolve(path);
        FUZZ_CHECK(resolved && engine::PackIndex::Lower(*resolved) == engine::PackIndex::Lower(path));
        const auto bytes = pack->ReadEntry(path);
        FUZZ_CHECK(!bytes || bytes->size() <= engine::AssetPack::kMaxEntrySize);
        for (AssetType type : {AssetType::TextAsset, AssetType::Texture, AssetType::Sprite, AssetType::Template,
                               AssetType::Material}) {
            pack->LoadEntry(path, type);
        }
    }
    engine::AssetPackManifest::FromPack(*pack);
    pack->Unload();
    FUZZ_CHECK(!pack->IsLoaded() && pack->GetAllAssetNames().empty());
    return 0;
}
