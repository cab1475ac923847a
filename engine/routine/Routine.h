#pragma once
#include "engine/core/Lifeline.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Realtime, EndOfFrame, Until, Routine };
    Kind kind = Kind::NextFrame;
    double until = 0;                  // Seconds / Realtime: the time to reach
    std::function<bool()> predicate;   // Until: resume once true
    std::uint64_t child = 0;           // Routine: the id of the routine awaited
    int frame = 0;                     // the frame the wait began in
};

namespace detail {
// A lambda with captures, as far as types tell: such a closure can be neither
// default-made nor assigned (and it is no engine Object). The refusal below is
// made when the routine is made, not compiled: its promise sees the closure as
// `Closure&` on every call, Routine::From's own included.
template <typename T>
concept ClosureLike = std::is_class_v<T> && !std::is_empty_v<T> && !std::is_default_constructible_v<T> &&
                      !std::is_copy_assignable_v<T> && !std::is_constructible_v<Lifeline, const T*>;
}  // namespace detail

// The return type of a resumable routine: `Routine Blink() { co_await WaitForSeconds(0.5); }`.
// Nothing runs until it is handed to Component::StartCoroutine.
//
// A routine stops with the engine Objects it holds by reference: its `this`
// when it is a member of one, and its reference parameters. A lambda with
// captures becomes a routine only through Routine::From, which keeps the
// lambda alive inside the routine; called directly, its captures would die
// at the end of the statement, so such a routine is refused (logged, never run).
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t id = 0;
        std::vector<Lifeline> links;  // Objects held by reference
        std::shared_ptr<void> kept;   // the lambda of Routine::From; outlives the body's locals
        bool refused = false;

        promise_type() = default;
        // The coroutine's parameters, `*this` first for a member: the
        // compiler hands them over when they fit.
        template <typename First, typename... Rest>
        explicit promise_type(First& first, Rest&... rest) {
            Inspect(first, true);
            (Inspect(rest, false), ...);
        }
        bool LinksAlive() const;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

    private:
        template <typename P>
        void Inspect(P& p, bool first) {
            using T = std::remove_cv_t<P>;
            if constexpr (std::is_constructible_v<Lifeline, const T*>) links.emplace_back(&p);
            else if constexpr (detail::ClosureLike<T>)
                if (first && static_cast<const void*>(&p) != keeping_) Refuse();
        }
        void Refuse();
    };
    using Handle = std::coroutine_handle<promise_type>;

    // A routine made of a lambda that may capture: the lambda moves into the
    // routine first, so its captures live exactly as long as the routine.
    //   StartCoroutine(Routine::From([this, card] () -> Routine { ... }));
    template <typename F>
        requires std::is_invocable_r_v<Routine, F&>
    static Routine From(F body);

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool Valid() const { return h_ && !h_.promise().refused; }
    // The frame, handed over; none for a refused routine (its frame goes).
    Handle Release() {
        if (h_ && h_.promise().refused) {
            h_.destroy();
            h_ = {};
        }
        return std::exchange(h_, {});
    }

    // Awaiting a routine inside a routine runs it (owned like the caller) and
    // resumes the caller when it ends.
    struct Awaiter {
        Routine* routine;
        bool await_ready() const noexcept { return !routine->Valid(); }
        bool await_suspend(Handle caller);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{this}; }

private:
    Handle h_;
    // The lambda Routine::From is calling: the one closure allowed to be a routine's `this`.
    static inline const void* keeping_ = nullptr;
};

template <typename F>
    requires std::is_invocable_r_v<Routine, F&>
Routine Routine::From(F body) {
    auto kept = std::make_shared<F>(std::move(body));
    keeping_ = kept.get();
    Routine routine = (*kept)();
    keeping_ = nullptr;
    if (routine.h_) routine.h_.promise().kept = std::move(kept);
    return routine;
}

// Identifies a started routine; stays valid (and harmless) after it ends.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

    // A routine may wait for another that is already running.
    struct Awaiter {
        std::uint64_t id;
        bool await_ready() const noexcept;
        bool await_suspend(Routine::Handle caller) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{id}; }
};

namespace detail {
// Sets the wait on the caller's promise; the scheduler checks it each frame.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game time (stops while timeScale is 0).
detail::WaitAwaiter WaitForSeconds(double seconds);
// Unscaled time.
detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
// Resumes in the next frame's routine step.
detail::WaitAwaiter NextFrame();
// Resumes after LateUpdate of this frame (or the next, if already past).
detail::WaitAwaiter EndOfFrame();
// Checked once a frame from the next frame on.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);

}  // namespace engine
