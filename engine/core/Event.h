#pragma once
#include "engine/core/Lifeline.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A multicast event. Listeners may add or remove listeners (themselves
// included) while the event is being raised: removed ones are not called
// afterwards, added ones only from the next raise. A listener may even
// destroy the event (with the object holding it): no more listeners run.
//
// A listener added with an owner (`Add(this, [this] { ... })`, any engine
// Object) belongs to it: from the owner's Destroy call on it is skipped and
// dropped, in a raise already under way too. Owned and plain listeners run in
// the order they were added; adding the same one twice makes it run twice.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (auto& e : state_->entries) e->alive = false;
    }

    Token Add(Listener fn) { return Add(Lifeline(), std::move(fn)); }
    Token Add(Lifeline owner, Listener fn) {
        Compact(*state_);  // a rarely raised event must not pile up listeners of gone owners
        Token t = ++state_->nextToken;
        state_->entries.push_back(std::make_shared<Entry>(Entry{t, std::move(fn), owner, true}));
        return t;
    }

    void Remove(Token token) {
        for (auto& e : state_->entries)
            if (e->token == token) e->alive = false;
        Compact(*state_);
    }

    void RemoveAll() {
        for (auto& e : state_->entries) e->alive = false;
        Compact(*state_);
    }

    void Raise(Args... args) {
        // Held here: a listener may destroy this event. The snapshot keeps a
        // listener changing the list from invalidating the walk.
        std::shared_ptr<State> state = state_;
        auto snapshot = state->entries;
        ++state->raising;
        for (auto& e : snapshot)
            if (Live(*e)) e->fn(args...);
        --state->raising;
        Compact(*state);
    }
    void operator()(Args... args) { Raise(args...); }

    bool Empty() const { return Count() == 0; }
    std::size_t Count() const {
        auto& entries = state_->entries;
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [](auto& e) { return e->alive && e->owner.Alive(); }));
    }

private:
    struct Entry {
        Token token;
        Listener fn;
        Lifeline owner;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        Token nextToken = 0;
        int raising = 0;
    };

    static bool Live(Entry& e) {
        if (e.alive && !e.owner.Alive()) e.alive = false;
        return e.alive;
    }
    static void Compact(State& s) {
        if (s.raising == 0) std::erase_if(s.entries, [](auto& e) { return !Live(*e); });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
