/*
 * Delivers one text from a local folder, from the content server, or from both in turn, as the
 * style says. Create finds or builds the task, its group starts it through RunTask, and Run either
 * finishes with the local text or goes on to Fetch, which repeats until a text arrives. Progress
 * and Tag survive a failed attempt and travel in the next request.
 */
#include "framework/tasks/ContentTask.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "framework/tasks/ContentServer.h"

namespace Tarnwick::Tasks {

ContentTask* ContentTask::Create(const std::string& path, DownloadStyle style) {
    if (!engine::Files::IsSafeRelativePath(path)) {
        engine::Log::Warning("content path refused (it could leave the folders): " + engine::Log::Printable(path));
        return nullptr;
    }
    // Path and style must both match, so one path can have a separate task for each style.
    for (ContentTask* task : engine::World::Current().FindObjectsOfType<ContentTask>())
        if (task->TaskId == path && task->style == style) return task;
    engine::GameObject* object =
        engine::GameObject::Create("Content: " + path + " = " + DownloadStyleName(style));
    PlaceInGroup(object, std::string("Content:") + DownloadStyleName(style));
    auto* task = object->AddComponent<ContentTask>();
    task->style = style;
    task->TaskId = path;
    return task;
}

void ContentTask::RunTask() {
    if (State != TaskState::Ready) return;
    // Set before the coroutine starts; set afterwards, it could overwrite a Completed that Run had
    // already reached.
    State = TaskState::Running;
    StartCoroutine(Run());
}

engine::Routine ContentTask::Run() {
    if (style != DownloadStyle::Download) {
        std::string local = ReadLocal();
        // Read delivers even "", which counts as present, so a missing file completes the task
        // with an empty text. ReadOrDownload takes "" as no copy and fetches.
        if (style == DownloadStyle::Read || (style == DownloadStyle::ReadOrDownload && !local.empty())) {
            Invoke(std::move(local));
            co_return;
        }
        // Raised directly, not through Invoke, so the task stays Running and listeners hear again
        // when the fetched text comes.
        if (!local.empty()) Changed.Raise(this, local);
    }
    engine::Routine fetch = Fetch();
    co_await std::move(fetch);
}

std::string ContentTask::ReadLocal() const {
    for (const auto& folder : {engine::Application::persistentDataPath(), engine::Application::streamingAssetsPath()}) {
        if (folder.empty()) continue;
        const auto path = engine::Files::JoinInside(folder, TaskId);
        if (!path || !engine::Files::Exists(*path)) continue;
        // The first file that exists decides: if it cannot be read the result is "", and the
        // shipped copy is not tried.
        return engine::Files::ReadText(*path).value_or("");
    }
    return "";
}

engine::Routine ContentTask::Fetch() {
    std::string why;
    const auto base = ContentServer::BaseAddress(&why);
    if (!base) {
        engine::Log::Warning("text " + TaskId + " is not fetched: " + why);
        Leave();
        co_return;
    }
    for (;;) {
        ContentServer::Ask ask;
        ask.address = ContentServer::Join(*base, TaskId);
        ask.member = "url";
        ask.needsText = false;
        ask.progress = Progress;
        ask.tag = Tag;
        // The handle gives null once the task is gone, so a late progress report is dropped.
        ask.onProgress = [self = engine::Handle<ContentTask>(this)](double p) {
            if (ContentTask* task = self.get()) task->Progress = static_cast<float>(p);
        };
        ContentServer::Attempt attempt;
        engine::Routine exchange = ContentServer::Exchange(*this, std::move(ask), attempt);
        co_await std::move(exchange);
        if (attempt.ok) {
            Invoke(std::string(attempt.body.begin(), attempt.body.end()));
            co_return;
        }
        Tag = attempt.tag;
        if (attempt.progressCleared) Progress = 0;
        // Each call lengthens the next wait (3 + 12 = 15 s, then 9 + 12 = 21 s), so call it once
        // per failure. The task stays Running meanwhile and holds back its group.
        Helpers::YieldInstruction wait = GetWaitForSeconds();
        co_await wait;
    }
}

}  // namespace Tarnwick::Tasks
