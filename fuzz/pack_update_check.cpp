// The update check's reading of a server manifest against the device.
// Input: the manifest text. Besides not failing, every pack to fetch is a
// plain pack name the manifest lists with that hash, never a shipped-only
// one, and its hash file lies in the data folder's pack root.
#include "FuzzSupport.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "framework/PackUpdateCheck.h"
#include "framework/StreamAssetHelper.h"

#include <memory>

using engine::AssetPackManifest;
using Tarnwick::Helpers::PackUpdateCheck;

namespace {

// A device with one downloaded pack and its hash file, one shipped hash and
// one shipped-only pack.
const PackUpdateCheck::Hashes& Device() {
    static const PackUpdateCheck::Hashes shipped = [] {
        engine::ApplicationFacts facts;
        facts.persistentDataPath = spider::fuzz::ScratchFolder();
        engine::Application::Configure(facts);
        const std::string resources = facts.persistentDataPath + "/Resources";
        (void)engine::Files::ReplaceWhole(resources + "/builds_local.txt",
                                          std::string_view("Vospel-GooglePlay/local.assetbundle\n"));
        (void)engine::Files::ReplaceWhole(resources + "/builds_files_both.txt", std::string_view(""));
        engine::Platform::Current().SetResources(std::make_unique<engine::BuiltinResources>(resources));
        const std::string root = facts.persistentDataPath + "/Vospel-GooglePlay/";
        (void)engine::Files::ReplaceWhole(root + "fetched.assetbundle", std::string_view("PK"));
        (void)engine::Files::ReplaceWhole(root + "fetched.assetbundle.txt",
                                          std::string_view("00112233445566778899aabbccddeeff"));
        return PackUpdateCheck::Hashes{{"shipped.assetbundle", "ffeeddccbbaa99887766554433221100"}};
    }();
    return shipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const auto& shipped = Device();
    const auto manifest = AssetPackManifest::Parse(spider::fuzz::Text(data, size));
    if (!manifest) return 0;
    const std::string root = engine::Application::persistentDataPath() + "/Vospel-GooglePlay/";
    for (const auto& entry : PackUpdateCheck::PacksToFetch(*manifest, shipped)) {
        FUZZ_CHECK(AssetPackManifest::IsPlainPackName(entry.name));
        FUZZ_CHECK(!Tarnwick::Helpers::StreamAssetHelper::Get()->IsAtLocal(entry.name));
        FUZZ_CHECK(manifest->GetAssetBundleHash(entry.name) == entry.hash);
        FUZZ_CHECK(PackUpdateCheck::HashFilePath(entry.name) == root + entry.name + ".txt");
    }
    return 0;
}
