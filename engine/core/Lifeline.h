#pragma once
#include <cstdint>

namespace engine {

// Tells whether the owner of some callbacks is still alive, without holding it
// or touching its memory: it keeps the owner's handle slot and generation and
// the owner type's own check (`static bool IsAlive(slot, generation)`, which
// engine Objects have). The check is taken where the owner's type is complete,
// so core code such as Event holds owners without knowing the scene layer.
//
// A default Lifeline belongs to nobody and is always alive; one made from a
// null owner never is (its owner counts as gone).
class Lifeline {
public:
    Lifeline() = default;
    template <typename Owner>
        requires requires(const Owner* o) {
            o->HandleSlot();
            o->HandleGeneration();
            Owner::IsAlive(std::uint32_t{}, std::uint32_t{});
        }
    Lifeline(const Owner* owner)  // NOLINT: an owner pointer converts
        : check_(&Owner::IsAlive),
          slot_(owner ? owner->HandleSlot() : 0),
          generation_(owner ? owner->HandleGeneration() : 0) {}

    bool Alive() const { return !check_ || check_(slot_, generation_); }
    bool IsBound() const { return check_ != nullptr; }

private:
    using Check = bool (*)(std::uint32_t slot, std::uint32_t generation);
    Check check_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 never matches a live object
};

}  // namespace engine
