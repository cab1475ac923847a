/*
 * Runs delayed, looped, conditional and web-request actions on a component and checks the exact
 * frame in which each one fires. Actions made by Mark write their text and the frame number into
 * the fixture's trace, so one comparison covers both order and timing. A test asks for its waits
 * first and then moves time with Step, the first step after setup being frame 1. The web tests
 * swap in a scripted platform and drain the global main-thread queue before each step, so answers
 * depend on no real network.
 */
#include "ClockFixture.h"

#include "engine/net/ScriptedHttpClient.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "framework/DelayBehaviour.h"

#include <memory>

using Tarnwick::Helpers::DelayBehaviour;
using spider::testing::Trace;

namespace {

// Says in the trace when its own Update and LateUpdate ran.
class Tracer : public DelayBehaviour {
public:
    // Must be set before the first Step, because LateUpdate writes through it without a check;
    // onUpdate may stay empty.
    Trace* trace = nullptr;
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { trace->push_back("late@" + std::to_string(engine::Time::frameCount())); }
};

class DelayBehaviourTest : public spider::testing::ClockFixture {
protected:
    DelayBehaviour* Behaviour(const char* name = "delays") {
        return engine::GameObject::Create(name)->AddComponent<DelayBehaviour>();
    }
};

// Frames of 0.125 s: each wait ends on the frame whose time reaches it;
// at half speed the game-time waits take twice the frames, the real-time
// one does not; the loop comes every second, first one second in.
TEST_F(DelayBehaviourTest, WaitsEndOnTheFrameTheirTimeIsReached) {
    // At half speed a frame adds 0.0625 s of game time, so the 0.5 s game wait needs 8 frames and
    // the loop's first second 16. The real-time wait still gets 0.125 s a frame and ends on frame
    // 4. Back at full speed the next second takes 8 frames, which gives 24. These steps are exact
    // in binary, so no rounding moves a wait to a neighbouring frame.
    DelayBehaviour* b = Behaviour();
    engine::Time::setTimeScale(0.5f);
    b->DelayDo(engine::WaitForSeconds(0.5), Mark("game 0.5 s"));
    b->DelayDo(engine::WaitForSecondsRealtime(0.5), Mark("real 0.5 s"));
    b->LoopDelayDo(Mark("every second"));
    Step(0.125, 16);
    engine::Time::setTimeScale(1);
    Step(0.125, 8);
    EXPECT_EQ(trace, (Trace{"real 0.5 s@4", "game 0.5 s@8", "every second@16", "every second@24"}));
}

TEST_F(DelayBehaviourTest, TheEndOfFrameActionRunsAfterLateUpdateOfTheSameFrame) {
    auto* tracer = engine::GameObject::Create("tracer")->AddComponent<Tracer>();
    tracer->trace = &trace;
    // The request is made from Update in frame 2, before that frame's LateUpdate. The trace must
    // therefore show "late@2" first and the action after it, still tagged 2 and not 3.
    tracer->onUpdate = [&] {
        if (engine::Time::frameCount() == 2) tracer->DelayDo(Mark("end of frame"));
    };
    Step(0.1, 3);
    EXPECT_EQ(trace, (Trace{"late@1", "late@2", "end of frame@2", "late@3"}));
}

TEST_F(DelayBehaviourTest, AConditionWaitRunsOnTheFirstFrameItHolds) {
    DelayBehaviour* b = Behaviour();
    bool open = false;
    b->DelayDo(engine::WaitUntil([&] { return open; }), Mark("open"));
    // Three frames pass with the condition false. The flag changes between frames, so frame 4 is
    // the first that can see it, and frame 5 shows that the action does not run again.
    Step(0.1, 3);
    open = true;
    Step(0.1, 2);
    EXPECT_EQ(trace, (Trace{"open@4"}));
}

// Asked on an inactive object the action is dropped for good; one that is
// waiting stops with its object; a missing action is skipped.
TEST_F(DelayBehaviourTest, InactiveObjectsDropTheirActions) {
    DelayBehaviour* asleep = Behaviour("asleep");
    asleep->gameObject()->SetActive(false);
    asleep->DelayDo(Mark("asleep, end of frame"));
    asleep->DelayDo(engine::WaitForSeconds(0.1), Mark("asleep, wait"));
    asleep->LoopDelayDo(Mark("asleep, loop"));
    // Active again before any frame has run, so an action merely held back while the object was
    // inactive would still fire in the steps below and show in the trace.
    asleep->gameObject()->SetActive(true);

    DelayBehaviour* goes = Behaviour("goes to sleep");
    goes->DelayDo(engine::WaitForSeconds(0.3), Mark("went to sleep"));
    // Its 0.1 s matches the single frame stepped while the object is still active, so the missing
    // action is met by a running wait.
    goes->DelayDo(engine::WaitForSeconds(0.1), nullptr);
    Step(0.1);
    goes->gameObject()->SetActive(false);
    Step(0.1, 2);
    goes->gameObject()->SetActive(true);
    // Two more seconds, far beyond the 0.2 s that were left of the 0.3 s wait, so a wait that
    // resumed with its object would be seen.
    Step(1.0, 2);
    EXPECT_TRUE(trace.empty()) << trace.front();
}

class WebRequestTest : public DelayBehaviourTest {
protected:
    void SetUp() override {
        DelayBehaviourTest::SetUp();
        platform = engine::Platform::CreateScripted();
        engine::Platform::SetCurrent(platform.get());
        // Borrowed from the platform, which owns the client; the cast relies on CreateScripted
        // supplying a ScriptedHttpClient.
        http = static_cast<engine::ScriptedHttpClient*>(&platform->http());
    }
    void TearDown() override {
        // The current platform is a raw pointer to an object this fixture owns, so it is reset
        // before the unique_ptr member is destroyed. The queue is global too: an entry left in it
        // could run in a later test, after the locals it refers to are gone.
        engine::Platform::SetCurrent(nullptr);
        engine::MainThreadQueue::Global().Clear();
        DelayBehaviourTest::TearDown();
    }
    // A frame as the app runs it: the program's queue first.
    void Frame() {
        engine::MainThreadQueue::Global().Drain(engine::Time::timeAsDouble());
        Step(0.1);
    }

    std::unique_ptr<engine::Platform> platform;
    engine::ScriptedHttpClient* http = nullptr;
};

TEST_F(WebRequestTest, HandsOverTheAnswerOnceTheRequestHasFinishedWellOrNot) {
    http->Route("GET", "https://example.org/ok", engine::ScriptedHttpClient::Ok("fine"));
    http->Route("GET", "https://example.org/down",
                engine::ScriptedHttpClient::Failure(engine::HttpError::Network, "no route"));
    DelayBehaviour* b = Behaviour();
    std::string answers;
    b->StartCoroutine(b->StartWebRequest(engine::HttpRequest::Get("https://example.org/ok"),
                                         [&](const engine::HttpResponse& r) { answers += r.text() + ";"; }));
    // This handler takes the request as well as the response, the other form StartWebRequest
    // accepts, and so can name the URL that failed.
    b->StartCoroutine(b->StartWebRequest(
        engine::HttpRequest::Get("https://example.org/down"),
        [&](const engine::HttpRequest& q, const engine::HttpResponse& r) {
            answers += q.url + " " + engine::HttpErrorName(r.error) + ";";
        }));
    // Starting a request must not call its handler on the spot; the answers may come only with the
    // frames that follow.
    EXPECT_EQ(answers, "");
    Frame();
    Frame();
    EXPECT_EQ(answers, "fine;https://example.org/down " + std::string(engine::HttpErrorName(engine::HttpError::Network)) + ";");
    EXPECT_EQ(http->Requests().size(), 2u);
}

// The answer comes after the component went: nothing runs, nothing dangles.
TEST_F(WebRequestTest, AnAnswerAfterTheComponentIsGoneRunsNothing) {
    http->Route("GET", "https://example.org/ok", engine::ScriptedHttpClient::Ok("fine"));
    DelayBehaviour* b = Behaviour();
    bool ran = false;
    b->StartCoroutine(
        b->StartWebRequest(engine::HttpRequest::Get("https://example.org/ok"), [&](const engine::HttpResponse&) {
            ran = true;
        }));
    // Destroyed after the request was asked for but before any frame could bring its answer.
    engine::Object::Destroy(b->gameObject());
    Frame();
    Frame();
    EXPECT_FALSE(ran);
}

}  // namespace
