#pragma once
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

// A tween made of tweens and callbacks on one timeline. Append puts a tween at
// the end, Join where the tween added last starts, Insert at a time; a
// nested tween's own delay moves it later than that. Items starting at the same instant
// run in insertion order. A sequence nests in another (it converts to Tween).
//
// Only tweens that have not started yet can be added. Appending to a sequence
// that is already playing places the item at its current end, so it follows
// what was there; adding to a sequence that has died leaves the tween to play
// on its own. A sequence inside another cannot be changed any more.
class Sequence : public TweenBase<Sequence> {
public:
    Sequence() = default;
    // A new, empty sequence in the current World.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween

private:
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenBase(std::move(core)) {}
    enum class Place { Append, Join, Insert };
    Sequence& Add(Place place, double at, const Tween& tween);
    detail::SequenceCore* Editable(const char* what) const;
};

}  // namespace engine
