#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A multicast event. Listeners may add or remove listeners (themselves
// included) while the event is being raised: removed ones are not called
// afterwards, added ones only from the next raise.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Listener fn) {
        Token t = ++nextToken_;
        entries_.push_back(std::make_shared<Entry>(Entry{t, std::move(fn), true}));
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
            if (e->alive) e->fn(args...);
        --raising_;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](auto& e) { return e->alive; });
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->alive; }));
    }

private:
    struct Entry {
        Token token;
        Listener fn;
        bool alive;
    };
    void Compact() {
        if (raising_ == 0) std::erase_if(entries_, [](auto& e) { return !e->alive; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Token nextToken_ = 0;
    int raising_ = 0;
};

}  // namespace engine
