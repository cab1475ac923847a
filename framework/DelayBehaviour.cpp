/*
 * Starts routines on a component that wait and then call a stored action, and sends web requests
 * whose answers reach a callback. The delay methods check CanDelay once, when they are called, and
 * hand a lambda to StartCoroutine; the request methods return a routine that the caller must run.
 * The form whose callback also takes the request awaits the simpler form and adds the request to
 * its answer.
 */
#include "framework/DelayBehaviour.h"

#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <optional>
#include <utility>

namespace Tarnwick::Helpers {

using engine::Routine;

bool DelayBehaviour::CanDelay() const { return gameObject()->activeInHierarchy() && !IsDestroying(); }

void DelayBehaviour::DelayDo(Action callAction) { DelayDo(engine::EndOfFrame(), std::move(callAction)); }

void DelayBehaviour::DelayDo(YieldInstruction instruction, Action callAction) {
    if (!CanDelay()) return;
    StartCoroutine(Routine::From([instruction = std::move(instruction), callAction = std::move(callAction)]() -> Routine {
        // The capture is const inside this lambda, so the wait runs on a copy of its own.
        YieldInstruction wait = instruction;
        co_await wait;
        if (callAction) callAction();
    }));
}

void DelayBehaviour::LoopDelayDo(Action callAction) {
    if (!CanDelay()) return;
    StartCoroutine(Routine::From([callAction = std::move(callAction)]() -> Routine {
        for (;;) {
            co_await engine::WaitForSeconds(1.0);
            if (callAction) callAction();
        }
    }));
}

Routine DelayBehaviour::StartWebRequest(engine::HttpRequest request,
                                        std::function<void(const engine::HttpResponse&)> callAction) {
    // Shared with the completion, which may come after this routine stopped.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::Platform::Current().http().Send(std::move(request),
                                            [answer](const engine::HttpResponse& r) { *answer = r; });
    // A named wait: GCC 12 destroys some temporaries of a co_await operand twice.
    YieldInstruction arrived = engine::WaitUntil([answer] { return answer->has_value(); });
    co_await arrived;
    if (callAction) callAction(**answer);
}

Routine DelayBehaviour::StartWebRequest(
    engine::HttpRequest request,
    std::function<void(const engine::HttpRequest&, const engine::HttpResponse&)> callAction) {
    // The copy must come before the move below. The lambda refers to it and to callAction in this
    // routine's frame, which stays in place while the co_await keeps this routine suspended.
    engine::HttpRequest sent = request;
    Routine sending = StartWebRequest(std::move(request), [&sent, &callAction](const engine::HttpResponse& r) {
        if (callAction) callAction(sent, r);
    });
    co_await std::move(sending);
}

}  // namespace Tarnwick::Helpers
