// The pack operations of MySolitaireHelper: the update check and the
// on-device test.
#include "framework/MySolitaireHelper.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/storage/Files.h"
#include "framework/FileHelper.h"
#include "framework/PackUpdateCheck.h"
#include "framework/ShippedManifest.h"
#include "framework/StreamAssetHelper.h"
#include "framework/tasks/AssetBundleTask.h"
#include "framework/tasks/ContentServer.h"
#include "ui_kit/PlatformHelper.h"

using Tarnwick::Helpers::FileHelper;
using Tarnwick::Helpers::PackUpdateCheck;
using Tarnwick::Tasks::AssetBundleTask;
using Tarnwick::Tasks::BaseTask;
using Tarnwick::Tasks::DownloadStyle;
using PackPtr = std::shared_ptr<engine::AssetPack>;

namespace {

// The hash text describes the copy in the data folder, so it is written only
// once that copy is there; an interrupted run fetches the pack again.
void FetchPack(const engine::AssetPackManifest::Entry& entry) {
    // The path is the pack root joined with the entry's name, the same layout IsAtLocal tests
    // under the data folder.
    const std::string path = Tarnwick::Platform::PlatformHelper::GetBundleRootPath() + "/" + entry.name;
    AssetBundleTask* task = AssetBundleTask::Create(path, DownloadStyle::Download);
    if (!task) return;
    task->ExpectedHash = entry.hash;
    // The entry is captured by value, because the list it came from is gone by the time a download
    // finishes.
    task->AddListener([entry](BaseTask* done, const PackPtr& pack) {
        engine::Object::Destroy(done->gameObject());
        // A pack can arrive without having been saved. In that case no hash text is written, so
        // the next comparison cannot take the old copy for the new one.
        if (!pack || !static_cast<AssetBundleTask*>(done)->Saved) return;
        (void)FileHelper::SaveText(PackUpdateCheck::HashFilePath(entry.name), entry.hash);  // logs a failure
    });
}

void CompareAndFetch(const PackPtr& fetchedManifest, const PackUpdateCheck::Hashes& shipped) {
    const auto remote = engine::AssetPackManifest::FromPack(*fetchedManifest);
    // The fetched manifest pack is only read, never kept loaded.
    auto& registry = engine::PackRegistry::Global();
    // The registry entry is removed only when it is this very pack; another pack registered under
    // the same name stays. The manifest has to be parsed above before this.
    if (registry.Find(fetchedManifest->name()) == fetchedManifest) registry.Remove(fetchedManifest->name());
    if (!remote) return;
    for (const auto& entry : PackUpdateCheck::PacksToFetch(*remote, shipped)) FetchPack(entry);
}

}  // namespace

// Runs in two rounds: the manifest pack is downloaded first, and its listener then starts one
// download per pack that differs. Each early return leaves the packs on the device as they are.
void MySolitaireHelper::DownloadAssetbundles() {
    std::string why;
    if (!Tarnwick::Tasks::ContentServer::BaseAddress(&why)) {
        engine::Log::Info("packs are not updated: " + why);
        return;
    }
    const auto shipped = Tarnwick::Helpers::ShippedManifest::Read();
    if (!shipped) return;
    AssetBundleTask* task =
        AssetBundleTask::Create(Tarnwick::Helpers::ShippedManifest::PackPath(), DownloadStyle::Download);
    if (!task) return;
    // The shipped hashes are worked out now and moved into the listener, since `shipped` is a
    // local that ends with this call.
    task->AddListener([hashes = PackUpdateCheck::HashesOf(*shipped)](BaseTask* done, const PackPtr& pack) {
        engine::Object::Destroy(done->gameObject());
        if (pack) CompareAndFetch(pack, hashes);
    });
}

// The data folder is asked first and the shipped files second, both with the same relative path. A
// path that fails the safety test counts as not on the device.
bool MySolitaireHelper::IsAtLocal(const std::string& fileName) {
    const std::string relative = FileHelper::Combine(Tarnwick::Platform::PlatformHelper::GetBundleRootPath(), fileName);
    if (!engine::Files::IsSafeRelativePath(relative)) return false;
    // With an empty data path the joined name would start at the file system's root, so that half
    // of the test is skipped.
    const std::string& data = engine::Application::persistentDataPath();
    return (!data.empty() && engine::Files::Exists(data + "/" + relative)) ||
           Tarnwick::Helpers::StreamAssetHelper::Get()->IsAtStreamAsset(relative);
}
