#pragma once
#include "engine/net/HttpRequest.h"
#include "engine/scene/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Tarnwick::Helpers {

// A wait of the engine: WaitForSeconds, WaitForSecondsRealtime, EndOfFrame,
// or a condition of the caller's through WaitUntil / WaitWhile.
using YieldInstruction = engine::detail::WaitAwaiter;

// The component base that runs an action later: at the end of the frame,
// after a wait, every second, or when a web request has finished. Each runs
// as a routine of the component, so it stops when the component's object is
// deactivated or destroyed; asked on an inactive object, it is dropped.
class DelayBehaviour : public engine::Component {
public:
    using Action = std::function<void()>;

    void DelayDo(Action callAction);
    void DelayDo(YieldInstruction instruction, Action callAction);
    // Every 1.0 s of game time, the first time 1.0 s from now.
    void LoopDelayDo(Action callAction);

    // Routines the caller runs on the component (StartCoroutine): they send
    // the request and, once it has finished, well or not, hand over its answer.
    engine::Routine StartWebRequest(engine::HttpRequest request,
                                    std::function<void(const engine::HttpResponse&)> callAction);
    engine::Routine StartWebRequest(
        engine::HttpRequest request,
        std::function<void(const engine::HttpRequest&, const engine::HttpResponse&)> callAction);

private:
    bool CanDelay() const;
};

}  // namespace Tarnwick::Helpers
