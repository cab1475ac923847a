/*
 * Delivers one asset pack from the registry, from disk or from the content server, and updates the
 * registry and the data folder when a fetched pack is taken. Create finds or makes the task, and
 * RunTask starts a coroutine that reads, fetches or does both, depending on the style. A fetch
 * repeats until Accept takes the bytes, and Progress and Tag carry what happened in one attempt
 * into the next. Results go out through Invoke, with Changed used for a local copy handed out
 * ahead of a fetch.
 */
#include "framework/tasks/AssetBundleTask.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "framework/AssetBundleCacheHelper.h"
#include "framework/FileHelper.h"
#include "framework/ShippedManifest.h"
#include "framework/tasks/ContentServer.h"
#include "services/AnalyticsHelper.h"
#include "ui_kit/LocalizationHelper.h"

namespace Tarnwick::Tasks {
namespace {

using PackPtr = std::shared_ptr<engine::AssetPack>;

// Packs are matched with IsSameFile rather than by equal strings, so code that removes a found
// pack must use the pack's own name.
PackPtr FindLoaded(const std::string& path) {
    for (const auto& pack : engine::PackRegistry::Global().All())
        if (Helpers::FileHelper::IsSameFile(pack->name(), path)) return pack;
    return nullptr;
}

// Paths are checked when a task is made, so this only joins; "" without a folder.
std::string Below(const std::string& folder, const std::string& path) {
    // A refused join also gives "", which callers take as no such place.
    return folder.empty() ? "" : engine::Files::JoinInside(folder, path).value_or("");
}

}  // namespace

AssetBundleTask* AssetBundleTask::Create(const std::string& path, DownloadStyle style) {
    // This check comes first because TaskId is later joined to folders for reading and for
    // writing.
    if (!engine::Files::IsSafeRelativePath(path)) {
        engine::Log::Warning("pack path refused (it could leave the pack folders): " + engine::Log::Printable(path));
        return nullptr;
    }
    for (AssetBundleTask* task : engine::World::Current().FindObjectsOfType<AssetBundleTask>()) {
        // The same path with another style is a separate task.
        if (task->TaskId != path || task->style != style) continue;
        if (task->State == TaskState::Completed && !FindLoaded(path)) {
            engine::Object::Destroy(task->gameObject());
            continue;
        }
        return task;
    }
    engine::GameObject* object = engine::GameObject::Create("Asset Bundle: " + path);
    // The style picks the group, and a group runs one task at a time, so tasks of different styles
    // do not wait for each other.
    PlaceInGroup(object, std::string("AssetBundle:") + DownloadStyleName(style));
    auto* task = object->AddComponent<AssetBundleTask>();
    task->style = style;
    task->TaskId = path;
    return task;
}

void AssetBundleTask::RunTask() {
    // A running or completed task ignores the call, so a second coroutine is not started beside
    // the first.
    if (State != TaskState::Ready) return;
    State = TaskState::Running;
    StartCoroutine(Run());
}

engine::Routine AssetBundleTask::Run() {
    if (style != DownloadStyle::Download) {
        PackPtr local = ReadLocal();
        // Read delivers whatever was found, even null, and never fetches. ReadOrDownload stops
        // here only when it has a pack.
        if (style == DownloadStyle::Read || (style == DownloadStyle::ReadOrDownload && local)) {
            Invoke(local);
            co_return;
        }
        // Reached with a pack only by a style that both reads and fetches: listeners get the local
        // copy now and the fetched one later through Invoke.
        if (local) Changed.Raise(this, local);
    }
    engine::Routine fetch = Fetch();
    co_await std::move(fetch);
}

PackPtr AssetBundleTask::ReadLocal() {
    if (PackPtr loaded = FindLoaded(TaskId)) return loaded;
    // A downloaded copy first; one that does not load falls to the shipped copy.
    for (const auto& folder : {engine::Application::persistentDataPath(), engine::Application::streamingAssetsPath()}) {
        const std::string path = Below(folder, TaskId);
        if (path.empty() || !engine::Files::Exists(path)) continue;
        if (PackPtr pack = engine::AssetPack::LoadFromFile(path)) {
            // Registering the pack lets the next FindLoaded return it without reading the disk
            // again.
            engine::PackRegistry::Global().Add(pack);
            return pack;
        }
        engine::Log::Warning("pack does not load: " + path);
    }
    return nullptr;
}

engine::Routine AssetBundleTask::Fetch() {
    std::string why;
    const auto base = ContentServer::BaseAddress(&why);
    if (!base) {
        ReportNoServer(why);
        // Leave destroys this task's object, so the coroutine must return straight after it.
        Leave();
        co_return;
    }
    // The address is base, engine version, then TaskId, so each engine version has its own packs
    // on the server.
    const std::string address =
        ContentServer::Join(ContentServer::Join(*base, engine::Application::engineVersion()), TaskId);
    for (;;) {
        // The request is rebuilt for each attempt, since it is moved into the exchange and
        // Progress and Tag may have changed.
        ContentServer::Ask ask;
        ask.address = address;
        ask.member = "Url";
        ask.installId = Helpers::AnalyticsHelper::GetDataHashCode();
        ask.progress = Progress;
        ask.tag = Tag;
        // The handle yields null once the task is gone, so a late progress call does nothing.
        ask.onProgress = [self = engine::Handle<AssetBundleTask>(this)](double p) {
            if (AssetBundleTask* task = self.get()) task->Progress = static_cast<float>(p);
        };
        ContentServer::Attempt attempt;
        engine::Routine exchange = ContentServer::Exchange(*this, std::move(ask), attempt);
        co_await std::move(exchange);
        if (attempt.ok) {
            if (PackPtr pack = Accept(std::move(attempt.body))) {
                Invoke(pack);
                // Texts are read again from the new pack.
                Localization::LocalizationHelper::Clear();
                co_return;
            }
        } else {
            // Only a failed exchange sets the tag here; when Accept refuses the body it has
            // already left its own.
            Tag = attempt.tag;
            if (attempt.progressCleared) Progress = 0;
        }
        // Both kinds of failure wait here before the next attempt.
        Helpers::YieldInstruction wait = GetWaitForSeconds();
        co_await wait;
    }
}

PackPtr AssetBundleTask::Accept(std::vector<std::uint8_t> bytes) {
    Progress = 1;
    // Set ahead of the checks so that each early return leaves the failure word for the next
    // request.
    Tag = ContentServer::kDecompressError;  // unless the pack is taken below
    const std::string name = FileName();
    // An explicit ExpectedHash wins. Otherwise the manifest is asked by file name alone, so
    // "Vospel-GooglePlay/common.assetbundle" is looked up as "common.assetbundle".
    const std::string expected = ExpectedHash.empty() && !IsManifestPack() ? Helpers::ShippedManifest::HashOf(name)
                                                                            : ExpectedHash;
    if (expected.empty() && !IsManifestPack()) {
        engine::Log::Warning("fetched pack " + TaskId + " not used: no manifest lists its hash");
        return nullptr;
    }
    PackPtr pack = expected.empty() ? engine::AssetPack::LoadFromMemory(bytes, name)
                                    : engine::AssetPack::LoadFromMemory(bytes, name, expected);
    if (!pack) {
        engine::Log::Warning("fetched pack " + TaskId + " not used: its bytes are not the pack asked for");
        return nullptr;
    }
    Tag.clear();
    Helpers::AssetBundleCacheHelper::CacheBundle(name);
    const std::string file = Below(engine::Application::persistentDataPath(), TaskId);
    // A failed save does not fail the task: Saved becomes false, and the pack is still installed
    // and returned.
    Saved = !file.empty() && Helpers::FileHelper::SaveBytes(file, bytes).ok();
    Install(pack);
    return pack;
}

// A loaded copy is replaced only now, by a pack that loaded. A pack fetched
// only to refresh the device is not loaded by the fetch.
void AssetBundleTask::Install(const PackPtr& pack) {
    auto& registry = engine::PackRegistry::Global();
    if (PackPtr old = FindLoaded(TaskId)) {
        registry.Remove(old->name());
        registry.Add(pack);
    } else if (style != DownloadStyle::Download) {
        registry.Add(pack);
    }
}

bool AssetBundleTask::IsManifestPack() const { return TaskId == Helpers::ShippedManifest::PackPath(); }

std::string AssetBundleTask::FileName() const {
    const auto slash = TaskId.rfind('/');
    return slash == std::string::npos ? TaskId : TaskId.substr(slash + 1);
}

void AssetBundleTask::ReportNoServer(const std::string& why) const {
    // The Download style never looked for a local copy, so its message names no folders.
    const std::string where = style == DownloadStyle::Download
                                  ? ""
                                  : " is neither loaded nor in " +
                                        Below(engine::Application::persistentDataPath(), TaskId) + " nor in " +
                                        Below(engine::Application::streamingAssetsPath(), TaskId) + ", and";
    engine::Log::Warning("pack " + TaskId + where + " is not fetched: " + why);
}

}  // namespace Tarnwick::Tasks
