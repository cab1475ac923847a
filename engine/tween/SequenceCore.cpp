/*
 * Plays tweens and callbacks on one timeline by moving a playhead, head_. The layout calls place
 * items at absolute times, grow the duration and mark the event list stale. Render turns the
 * rendered time into a target, and MoveHead walks there event by event, so a long frame still
 * meets every boundary in order; MoveItemsForward and MoveItemsBackward move the items at each
 * stop. A head_ of -1 marks a fresh pass, in which time 0 itself is still to be played. The walk
 * stops as soon as ctx.Ok() or Fire returns false.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <limits>

namespace engine::detail {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The boundaries of a nested tween on its parent's timeline: every cycle's
// start and end, and what lies inside a nested sequence's cycles.
void AddEvents(const TweenCore& t, double offset, std::vector<double>& out) {
    int cycles = std::max(1, t.loops);
    // Inner events are listed only under a linear ease; with another, they would not fall at base
    // plus their own time.
    const auto* seq = t.IsSequence() && t.ease == Ease::Linear ? static_cast<const SequenceCore*>(&t) : nullptr;
    for (int c = 0; c < cycles; ++c) {
        double base = offset + c * t.duration;
        out.push_back(base);
        if (!seq) continue;
        bool backwards = t.loopType == LoopType::Yoyo && (c & 1);
        // A backward cycle mirrors them: with duration 2 and offset 0, an event at 0.5 falls at 2
        // + 1.5 = 3.5 in the second cycle.
        for (double e : seq->Events()) out.push_back(base + (backwards ? t.duration - e : e));
    }
    out.push_back(offset + cycles * t.duration);
}

}  // namespace

// ---- layout -------------------------------------------------------------------

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    at = std::max(0.0, at);
    // The delay becomes part of the start and is then cleared, or the tween would wait twice.
    // Inserted at 1 with a delay of 0.5 and a length of 2, it runs from 1.5 to 3.5.
    double start = at + tween->delay;
    // Includes the delay, so Join lines up with the moment the last tween really starts.
    lastTweenAt_ = start;
    tween->delay = tween->delayLeft = 0;
    // Settled before FullDuration is read, so that the end fits the single cycle that will play.
    if (tween->loops < 0) tween->loops = 1;
    tween->parent = this;
    double end = start + tween->FullDuration();
    items_.push_back({start, end, std::move(tween), nullptr});
    duration = std::max(duration, end);
    Changed();
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) { Insert(duration, std::move(tween)); }

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) { Insert(lastTweenAt_, std::move(tween)); }

void SequenceCore::InsertCallback(double at, Callback callback) {
    at = std::max(0.0, at);
    // An empty callback adds no item, but its time still extends the sequence below.
    if (callback) items_.push_back({at, at, nullptr, std::move(callback)});
    duration = std::max(duration, at);
    Changed();
}

void SequenceCore::AppendInterval(double seconds) {
    duration += std::max(0.0, seconds);
    Changed();
}

void SequenceCore::PrependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    for (Item& item : items_) {
        item.start += seconds;
        item.end += seconds;
    }
    lastTweenAt_ += seconds;
    duration += seconds;
    Changed();
}

// Layout changes must end here; without the flag Events() would keep serving the old times.
void SequenceCore::Changed() {
    eventsDirty_ = true;
    // Appending to a finished (but kept) sequence lets it play on.
    if (complete && cyclePos < duration - kTimeEpsilon) complete = false;
}

// Rebuilt only after a change. Times within kTimeEpsilon of the first of their group merge into
// it, so the head does not stop twice for what is one instant.
const std::vector<double>& SequenceCore::Events() const {
    if (!eventsDirty_) return events_;
    events_.clear();
    for (const Item& item : items_) {
        if (item.tween) AddEvents(*item.tween, item.start, events_);
        else events_.push_back(item.start);
    }
    std::sort(events_.begin(), events_.end());
    auto last = std::unique(events_.begin(), events_.end(),
                            [](double kept, double next) { return next - kept <= kTimeEpsilon; });
    events_.erase(last, events_.end());
    eventsDirty_ = false;
    return events_;
}

double SequenceCore::NextEvent(double after) const {
    const auto& ev = Events();
    // Searching from just past `after` skips the event the head stands on, which would otherwise
    // hold MoveHead in place. Infinity means none is left, and the target wins the min there.
    auto it = std::upper_bound(ev.begin(), ev.end(), after + kTimeEpsilon);
    return it == ev.end() ? kInfinity : *it;
}

double SequenceCore::PreviousEvent(double before) const {
    const auto& ev = Events();
    auto it = std::lower_bound(ev.begin(), ev.end(), before - kTimeEpsilon);
    return it == ev.begin() ? -kInfinity : *(it - 1);
}

// ---- playback -----------------------------------------------------------------

void SequenceCore::Render(const MoveContext& ctx) {
    double at = RenderedTime();
    // The clamp keeps an overshooting ease on the timeline; a zero duration is skipped because it
    // is the divisor.
    if (ease != Ease::Linear && duration > 0)
        at = duration * std::clamp(static_cast<double>(EvaluateEase(ease, static_cast<float>(at / duration))), 0.0, 1.0);
    MoveHead(at, ctx);
}

// From 0 to 2.5 with events at 1 and 2, the head stops at 1, 2 and 2.5. A target equal to the head
// moves nothing.
void SequenceCore::MoveHead(double to, const MoveContext& ctx) {
    if (to > head_ + 1e-12) {
        for (;;) {
            double from = head_;
            head_ = std::min(NextEvent(from), to);
            MoveItemsForward(from, head_, ctx);
            if (!ctx.Ok() || head_ >= to) return;
        }
    }
    if (to < head_ - 1e-12) {
        for (;;) {
            double from = head_;
            head_ = std::max(PreviousEvent(from), to);
            MoveItemsBackward(from, head_, ctx);
            if (!ctx.Ok() || head_ <= to) return;
        }
    }
}

void SequenceCore::MoveItem(std::size_t index, double to, const MoveContext& ctx) {
    const Item& item = items_[index];
    TweenCore* child = item.tween.get();  // items live as long as the sequence
    // An item from 1 to 3 gets local time 1.5 at 2.5, and stays at 2 for any later time. `item`
    // must not be used after this call, as a callback may append and move the storage of items_.
    child->MoveTo(std::clamp(to - item.start, 0.0, item.end - item.start), ctx);
}

void SequenceCore::MoveItemsForward(double from, double to, const MoveContext& ctx) {
    // Items under way first, so that a tween starting now reads the values
    // of those ending now; then what starts here, in insertion order. Sizes
    // are re-read: a callback may append.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].tween || !items_[i].tween->entered) continue;
        MoveItem(i, to, ctx);
        if (!ctx.Ok()) return;
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        double start = items_[i].start;
        if (items_[i].callback) {
            // Counting only starts after `from` fires a callback at 1 on the step from 0 to 1 and
            // not again from 1 to 2. A fresh pass has no such earlier step, so 0 is included.
            bool reached = from < 0 ? start >= 0 : start > from + kTimeEpsilon;
            // Fire gets a copy, because the callback may append to items_ or lead to Release,
            // either of which would destroy the function while it runs.
            if (reached && start <= to + kTimeEpsilon && !Fire(Callback(items_[i].callback), ctx)) return;
        } else if (items_[i].tween && !items_[i].tween->entered && start <= to + kTimeEpsilon) {
            // An item inserted behind the head also starts here, directly at the local time it
            // would have reached.
            MoveItem(i, to, ctx);
            if (!ctx.Ok()) return;
        }
    }
}

void SequenceCore::MoveItemsBackward(double from, double to, const MoveContext& ctx) {
    // Last items first, so where several drive the same value the earliest writes last and its
    // value stands.
    for (std::size_t k = items_.size(); k-- > 0;) {
        if (items_[k].callback) {
            double at = items_[k].start;
            // The mirror of the forward rule: a callback at 1 fires on the step from 2 to 1, not
            // from 1 to 0.
            if (at < from - kTimeEpsilon && at >= to - kTimeEpsilon && !Fire(Callback(items_[k].callback), ctx))
                return;
        } else if (items_[k].tween && items_[k].tween->entered) {
            MoveItem(k, to, ctx);
            if (!ctx.Ok()) return;
        }
    }
}

void SequenceCore::BeginCycle(const MoveContext& ctx) {
    // Back to the start values (last items first), then play the items anew.
    MoveHead(0, ctx.Silent());
    if (!ctx.Ok()) return;
    // Left at 0, the head would count callbacks at time 0 as already passed, and they would not
    // fire in the new cycle.
    head_ = -1;
    for (Item& item : items_)
        if (item.tween) item.tween->ResetPass();
}

// Places the head at the end of the timeline, so that a backward cycle has all items ahead of it.
void SequenceCore::EndCycleBackward(const MoveContext& ctx) { MoveHead(duration, ctx.Silent()); }

// Nested sequences do the same for their own items, so the reset reaches every depth.
void SequenceCore::ResetPass() {
    TweenCore::ResetPass();
    head_ = -1;
    for (Item& item : items_)
        if (item.tween) item.tween->ResetPass();
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& item : items_) {
        // Frees whatever the callback captured. The item itself stays, and the move loops skip it
        // since it then has neither callback nor tween.
        item.callback = nullptr;
        if (item.tween) item.tween->Release();
    }
}

}  // namespace engine::detail
