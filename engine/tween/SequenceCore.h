#pragma once
#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace engine::detail {

// A timeline of nested tweens and callbacks. Its head moves through the
// items in time order, stopping at every boundary (an item's start or end,
// or any boundary inside a nested tween), so that one long step still fires
// everything in order. At each stop the items already running move first,
// then those starting there, each group in insertion order.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }
    bool IsSequence() const override { return true; }

    // `at` is on this sequence's timeline; the tween's own delay comes on top.
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, Callback callback);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    bool IsEmpty() const { return items_.empty(); }

    void ResetPass() override;
    void Release() override;
    // Boundaries inside one cycle, those of nested tweens included, sorted.
    const std::vector<double>& Events() const;

private:
    struct Item {
        double start = 0;
        double end = 0;
        std::shared_ptr<TweenCore> tween;  // or
        Callback callback;
    };

    void Render(const MoveContext& ctx) override;
    void BeginCycle(const MoveContext& ctx) override;
    void EndCycleBackward(const MoveContext& ctx) override;

    void MoveHead(double to, const MoveContext& ctx);
    void MoveItemsForward(double from, double to, const MoveContext& ctx);
    void MoveItemsBackward(double from, double to, const MoveContext& ctx);
    void MoveItem(std::size_t index, double to, const MoveContext& ctx);
    double NextEvent(double after) const;
    double PreviousEvent(double before) const;
    void Changed();

    std::vector<Item> items_;
    mutable std::vector<double> events_;
    mutable bool eventsDirty_ = false;
    double head_ = -1;  // negative: before the start
    double lastTweenAt_ = 0;  // where the tween added last starts: Join goes there
};

}  // namespace engine::detail
