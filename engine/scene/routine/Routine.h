#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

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

// The return type of a resumable routine: `Routine Blink() { co_await WaitForSeconds(0.5); }`.
// Nothing runs until it is handed to Component::StartCoroutine.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t id = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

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

    bool Valid() const { return static_cast<bool>(h_); }
    Handle Release() { return std::exchange(h_, {}); }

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
};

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
