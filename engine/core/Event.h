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
// afterwards, added ones only from the next raise.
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

    Token Add(Listener fn) { return Add(Lifeline(), std::move(fn)); }
    Token Add(Lifeline owner, Listener fn) {
        Compact();  // a rarely raised event must not pile up listeners of gone owners
        Token t = ++nextToken_;
        entries_.push_back(std::make_shared<Entry>(Entry{t, std::move(fn), owner, true}));
        return t;
    }

    void Remove(Token token) {
        for (auto& e : entries_)
            if (e->token == token) e->alive = false;
        Compact();
    }

    void RemoveAll() {
        for (auto& e : entries_) e->alive = false;
        Compact();
    }

    void Raise(Args... args) {
        // Snapshot so a listener changing the list cannot invalidate the walk.
        auto snapshot = entries_;
        ++raising_;
        for (auto& e : snapshot)
            if (Live(*e)) e->fn(args...);
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    bool Empty() const { return Count() == 0; }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->alive && e->owner.Alive(); }));
    }

private:
    struct Entry {
        Token token;
        Listener fn;
        Lifeline owner;
        bool alive;
    };
    static bool Live(Entry& e) {
        if (e.alive && !e.owner.Alive()) e.alive = false;
        return e.alive;
    }
    void Compact() {
        if (raising_ == 0) std::erase_if(entries_, [](auto& e) { return !Live(*e); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Token nextToken_ = 0;
    int raising_ = 0;
};

}  // namespace engine
