#include "framework/tasks/RequestTask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/WorldFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tarnwick::Tasks::BaseTask;
using Tarnwick::Tasks::RequestTask;
using Tarnwick::Tasks::TaskState;
using Trace = std::vector<std::string>;

// Request tasks whose work the test finishes by hand: running a task records
// it and keeps its completion.
class TaskGroups : public spider::testing::WorldFixture {
protected:
    RequestTask* Make(const std::string& id, const std::string& group = "G") {
        return RequestTask::Create(id, [this, id](RequestTask::Completion done) {
            return engine::Routine::From([this, id, done]() -> engine::Routine {
                trace.push_back("run " + id);
                finish[id] = done;
                co_return;
            });
        }, group);
    }
    void Finish(const std::string& id, const char* value) {
        finish.at(id)(value ? std::make_shared<std::string>(value) : nullptr);
    }
    RequestTask::Listener Hear(const std::string& who) {
        return [this, who](BaseTask* task, const std::shared_ptr<void>& result) {
            trace.push_back(who + " hears " + task->TaskId + "=" +
                            (result ? *std::static_pointer_cast<std::string>(result) : "none"));
        };
    }

    Trace trace;
    std::map<std::string, RequestTask::Completion> finish;
};

TEST_F(TaskGroups, OneTaskOfAGroupRunsAtATimeOldestReadyFirst) {
    RequestTask* a = Make("a");
    RequestTask* b = Make("b");
    Make("c");
    RequestTask* other = Make("x", "H");
    a->AddListener(Hear("L"));
    Step();
    EXPECT_EQ(trace, (Trace{"run a", "run x"}));  // groups run side by side

    trace.clear();
    Finish("a", nullptr);  // no result: a keeps running and holds the group
    EXPECT_EQ(a->State, TaskState::Running);
    Finish("a", "1");
    EXPECT_EQ(a->State, TaskState::Completed);
    EXPECT_EQ(trace, (Trace{"L hears a=none", "L hears a=1", "run b"}));

    trace.clear();
    b->Reload();      // running: no effect
    other->Reload();  // running: no effect
    a->Reload();      // completed: Ready again, and waits while b runs
    EXPECT_EQ(a->State, TaskState::Ready);
    Finish("b", "2");
    // The oldest Ready task goes first: a again, before c.
    EXPECT_EQ(trace, (Trace{"run a"}));
    Finish("a", "3");
    EXPECT_EQ(trace, (Trace{"run a", "L hears a=3", "run c"}));
    EXPECT_EQ(*std::static_pointer_cast<std::string>(a->DefaultT), "3");
}

TEST_F(TaskGroups, ALateListenerHearsTheResultAtOnceAnEarlyOneOnlyWhenItComes) {
    RequestTask* task = Make("a");
    Step();
    task->AddListener(Hear("early"));
    EXPECT_EQ(trace, (Trace{"run a"}));
    EXPECT_EQ(task->AddListener(nullptr), 0u);  // a missing listener is ignored
    Finish("a", "1");
    const auto token = task->AddListener(Hear("late"));
    EXPECT_EQ(trace, (Trace{"run a", "early hears a=1", "late hears a=1"}));

    // After Reload both hear the next result, unless removed.
    trace.clear();
    task->RemoveListener(token);
    task->Reload();
    Finish("a", "2");
    EXPECT_EQ(trace, (Trace{"run a", "early hears a=2"}));
}

TEST_F(TaskGroups, ATaskIsFoundByItsPathAndItsGroupOutlivesTheScene) {
    RequestTask* task = Make("content/a.txt");
    EXPECT_EQ(Make("content/a.txt"), task);
    EXPECT_EQ(RequestTask::Find("content/a.txt"), task);
    EXPECT_EQ(RequestTask::Find("content/A.txt"), nullptr);
    EXPECT_EQ(task->gameObject()->name(), "Content: content/a.txt");
    EXPECT_EQ(task->transform()->parent(), BaseTask::FindGroup("G"));

    world->UnloadScene();
    Step();
    ASSERT_NE(RequestTask::Find("content/a.txt"), nullptr);
    EXPECT_EQ(trace, (Trace{"run content/a.txt"}));
}

TEST_F(TaskGroups, ADestroyedTaskLeavesItsGroup) {
    Make("a");
    RequestTask* b = Make("b");
    Step();
    engine::Object::Destroy(b->gameObject());  // waiting, then gone
    Finish("a", "1");
    Step();
    EXPECT_EQ(trace, (Trace{"run a"}));
    RequestTask* c = Make("c");
    Step();
    EXPECT_EQ(c->State, TaskState::Running);
}

}  // namespace
