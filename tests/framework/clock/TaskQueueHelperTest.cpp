/*
 * Checks that a queue runs its jobs in stages and calls back after the last stage, and that a
 * group of queues calls back once all of them are done. Jobs hands out jobs that record their
 * start and store their done callback under their name. A test starts the queue with Run, then
 * ends jobs by name in an order of its choice and compares the trace after each step.
 */
#include "framework/TaskQueueHelper.h"
#include "framework/TaskQueueHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using Tarnwick::Helpers::TaskQueue;
using Tarnwick::Helpers::TaskQueueHelper;
using Tarnwick::Helpers::TaskQueueHelpers;

namespace {

using Trace = std::vector<std::string>;

// Jobs that start, say so, and keep their done callback for the test to call.
struct Jobs {
    Trace trace;
    std::map<std::string, std::function<void()>> done;

    TaskQueue Job(std::string name) {
        return [this, name](std::function<void()> callBack) {
            trace.push_back(name);
            done[name] = std::move(callBack);
        };
    }
    // The callback stays in the map, so a job can be finished twice. A job that has not started
    // has no entry, and at throws.
    void Finish(const std::string& name) { done.at(name)(); }
    std::function<void()> Mark(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
};

TEST(TaskQueueHelper, AStageRunsTogetherAndTheNextStartsWhenAllOfItAreDone) {
    Jobs jobs;
    TaskQueueHelper queue;
    queue.AddTask(jobs.Job("a"));
    // JoinTask puts b into the stage that a opened, while AddTask opens a new one for c: the
    // stages are {a, b} and {c}.
    queue.JoinTask(jobs.Job("b"));
    queue.AddTask(jobs.Job("c"));
    queue.Run(jobs.Mark("all done"));
    EXPECT_EQ(jobs.trace, (Trace{"a", "b"}));
    jobs.Finish("b");
    EXPECT_EQ(jobs.trace, (Trace{"a", "b"}));
    jobs.Finish("a");
    EXPECT_EQ(jobs.trace, (Trace{"a", "b", "c"}));
    jobs.Finish("c");
    EXPECT_EQ(jobs.trace, (Trace{"a", "b", "c", "all done"}));
}

// The same job joined twice is in its stage once; a done callback called
// twice counts once, so it can neither end a stage early nor start the next
// stage again.
TEST(TaskQueueHelper, AJobCountsOnceInItsStage) {
    Jobs jobs;
    TaskQueueHelper queue;
    TaskQueue a = jobs.Job("a");
    queue.JoinTask(a);
    queue.JoinTask(a);
    queue.JoinTask(jobs.Job("b"));
    queue.AddTask(jobs.Job("c"));
    queue.Run(jobs.Mark("all done"));
    EXPECT_EQ(jobs.trace, (Trace{"a", "b"}));
    jobs.Finish("a");
    // With two jobs in the stage, counting this repeat would make two done and start c while b is
    // still open.
    jobs.Finish("a");
    EXPECT_EQ(jobs.trace, (Trace{"a", "b"}));
    jobs.Finish("b");
    EXPECT_EQ(jobs.trace, (Trace{"a", "b", "c"}));
    jobs.Finish("b");
    EXPECT_EQ(jobs.trace, (Trace{"a", "b", "c"}));
}

TEST(TaskQueueHelper, JobsThatAreDoneAtOnceRunTheWholeQueueAtOnce) {
    Trace trace;
    TaskQueueHelper queue;
    for (const char* name : {"a", "b"})
        queue.AddTask([&trace, name](std::function<void()> done) {
            // Each job calls done before it returns, so the next stage and the final callback all
            // run inside Run.
            trace.push_back(name);
            done();
        });
    queue.Run([&] { trace.push_back("all done"); });
    EXPECT_EQ(trace, (Trace{"a", "b", "all done"}));
}

TEST(TaskQueueHelper, AnEmptyQueueCallsBackAtOnce) {
    int calls = 0;
    TaskQueueHelper().Run([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(TaskQueueHelpers, CallsBackOnceWhenTheLastQueueIsDone) {
    Jobs jobs;
    TaskQueueHelpers all;
    all.AddTaskQueueHelper(TaskQueueHelper());
    // Jobs are added through GetLast, which reaches the queue held by the group.
    all.GetLast().AddTask(jobs.Job("first queue"));
    all.AddTaskQueueHelper(TaskQueueHelper());
    all.GetLast().AddTask(jobs.Job("second queue"));
    all.AddTaskQueueHelper(TaskQueueHelper());  // empty: done at once
    all.Run(jobs.Mark("all done"));
    EXPECT_EQ(jobs.trace, (Trace{"first queue", "second queue"}));
    jobs.Finish("second queue");
    // The empty queue and the second queue make two of three done. Counting this repeat as a third
    // would call back while the first queue is still open.
    jobs.Finish("second queue");
    EXPECT_EQ(jobs.trace.size(), 2u);
    jobs.Finish("first queue");
    EXPECT_EQ(jobs.trace, (Trace{"first queue", "second queue", "all done"}));
}

TEST(TaskQueueHelpers, NoQueuesCallBackAtOnce) {
    int calls = 0;
    TaskQueueHelpers().Run([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
