#pragma once
#include "engine/tween/TweenBase.h"

namespace engine {

// A handle to any tween: value tweens from the DO... shortcuts, DOTo,
// DOVirtual, DelayedCall, or a Sequence seen as a tween.
class Tween : public TweenBase<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenBase(std::move(core)) {}

    // The given value is an offset from the value at start-up.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value (an offset from the current one when
    // relative) to the current value; the target jumps to it at once.
    Tween& From(bool relative = false);

private:
    friend class Sequence;
    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }
};

}  // namespace engine
