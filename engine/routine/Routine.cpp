/*
 * Each wait function builds a RoutineWait, and co_await stores it on the caller's promise with
 * durations turned into points in time. Awaiting another routine or a handle goes through the
 * scheduler instead, which gets the caller to wait for that id. Exceptions and refused closures
 * end in the log and do not reach the code that resumed the routine.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A throwing routine ends; the rest of the frame goes on.
    try {
        // Rethrows the exception being handled, only to sort it by type in the handlers below.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

void Routine::promise_type::Refuse() {
    // The flag makes Valid() false and lets Release() destroy the frame instead of handing it
    // over.
    refused = true;
    Log::Error("routine refused: a lambda with captures becomes a routine only through Routine::From "
               "(called directly, its captures die before it resumes)");
}

bool Routine::promise_type::LinksAlive() const {
    for (const Lifeline& l : links)
        if (!l.Alive()) return false;
    return true;
}

// StartChild takes the frame out of the awaited Routine. Returning false resumes the caller at
// once, which is needed when the child has already ended: nothing would be left to wake it.
bool Routine::Awaiter::await_suspend(Handle caller) {
    RoutineScheduler* s = caller.promise().scheduler;
    std::uint64_t child = s->StartChild(caller, std::move(*routine));
    return s->IsRunning(child);
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    RoutineScheduler* s = RoutineScheduler::Current();
    // An ended routine's handle does not suspend the caller, and neither does one awaited with no
    // current scheduler.
    return !s || !s->IsRunning(id);
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle caller) const {
    caller.promise().scheduler->WaitFor(caller, id);
    return true;
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle caller) {
    RoutineWait w = wait;
    // The wait is stamped when the routine suspends, not when the wait object was made. Until here
    // `until` holds a duration: WaitForSeconds(0.5) awaited at time 12.0 becomes 12.5.
    w.frame = Time::frameCount();
    if (w.kind == RoutineWait::Kind::Seconds) w.until += Time::timeAsDouble();
    if (w.kind == RoutineWait::Kind::Realtime) w.until += Time::unscaledTimeAsDouble();
    caller.promise().wait = std::move(w);
}

}  // namespace detail

detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::Seconds, seconds, {}, 0, 0}};
}

detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {RoutineWait{RoutineWait::Kind::Realtime, seconds, {}, 0, 0}};
}

detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}, 0, 0}}; }

detail::WaitAwaiter EndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, {}, 0, 0}}; }

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(predicate), 0, 0}};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace engine
