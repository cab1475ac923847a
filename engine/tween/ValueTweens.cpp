/*
 * Makes a delayed call from a sequence that holds only an interval, so the callback fires when the
 * sequence completes.
 */
#include "engine/tween/ValueTweens.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = TweenManager::Get().Create<detail::SequenceCore>();
    core->AppendInterval(detail::Seconds(delay));
    core->unscaled = ignoreTimeScale;
    core->onComplete = detail::MakeCallback(std::move(callback));
    return Tween(core);
}

}  // namespace engine
