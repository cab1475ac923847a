/*
 * Runs text tasks against local folders and a scripted web client, and checks what their listeners
 * are told. A test lays out files or routes, creates a task by path and style, then steps frames
 * until the answer is in. Local copies are tried first; a fetch takes two requests, one for the
 * file's address and one for the file.
 */
#include "framework/tasks/ContentTask.h"

#include "framework/tasks/TaskFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::ScriptedHttpClient;
using spider::testing::TaskFixture;
using Tarnwick::Tasks::BaseTask;
using Tarnwick::Tasks::ContentTask;
using Tarnwick::Tasks::DownloadStyle;
using Tarnwick::Tasks::TaskState;

class ContentTasks : public TaskFixture {
protected:
    std::vector<std::string> Heard(ContentTask* task) {
        // Shared with the listener, which the task may hold after this function has returned.
        auto heard = std::make_shared<std::vector<std::string>>();
        task->AddListener([heard](BaseTask*, const std::optional<std::string>& text) {
            // Keeps a missing text apart from an empty one, which the Read case below depends on.
            heard->push_back(text ? *text : "<none>");
        });
        Step(1.0, 3);
        return *heard;
    }
};

TEST_F(ContentTasks, ALocalTextComesFromTheDataFolderBeforeTheShippedFiles) {
    Write("shipped/notes/a.txt", {'s'});
    Write("data/notes/a.txt", {'d'});
    Write("shipped/notes/b.txt", {'s'});
    // The letter tells which folder answered: a.txt lies in both and gives "d", b.txt is only
    // shipped and gives "s".
    EXPECT_EQ(Heard(ContentTask::Create("notes/a.txt", DownloadStyle::ReadOrDownload)), (std::vector<std::string>{"d"}));
    EXPECT_EQ(Heard(ContentTask::Create("notes/b.txt", DownloadStyle::Read)), (std::vector<std::string>{"s"}));
    // Read alone: no copy is the empty text, which completes the task.
    ContentTask* none = ContentTask::Create("notes/c.txt", DownloadStyle::Read);
    EXPECT_EQ(Heard(none), (std::vector<std::string>{""}));
    EXPECT_EQ(none->State, TaskState::Completed);
    EXPECT_EQ(none->gameObject()->name(), "Content: notes/c.txt = Read");
    // A path that climbs out with ".." gets no task at all, so the result of Create can be null.
    EXPECT_EQ(ContentTask::Create("../notes/c.txt", DownloadStyle::Read), nullptr);
}

// A text's first step has no engine version in its address and no install
// id; its answer names the file under "url", and nothing is written.
TEST_F(ContentTasks, AMissingTextIsFetchedAndDeliveredButNotKept) {
    UseServer("https://content.test/");
    http().Route("GET", "https://content.test/notes/a.txt", ScriptedHttpClient::Ok("{\"url\":\"https://files.test/a\"}"));
    http().Route("GET", "https://files.test/a", ScriptedHttpClient::Ok("fetched text"));
    ContentTask* task = ContentTask::Create("notes/a.txt", DownloadStyle::ReadOrDownload);
    EXPECT_EQ(Heard(task), (std::vector<std::string>{"fetched text"}));
    const auto requests = http().Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The second header is still sent, with an empty value, so the positions of those after it do
    // not shift.
    EXPECT_EQ(requests[0].headers.at(1), (std::pair<std::string, std::string>{"___pid", ""}));
    EXPECT_FALSE(engine::Files::Exists(data / "data/notes/a.txt"));
}

}  // namespace
