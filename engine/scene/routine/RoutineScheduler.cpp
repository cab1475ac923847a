/*
 * Runs coroutines frame by frame. Start and StartChild file an entry and run it at once to its
 * first wait; after that, Tick asks Ready whether the wait is over and Resume continues the
 * routine. A routine that ends goes through Finish, which wakes the routine awaiting it, while
 * Stop also ends the nested routines it awaits. Ended entries stay in the list, marked stopped,
 * until Compact drops them, so a caller further up the stack can still use its Entry pointer.
 */
#include "engine/scene/routine/RoutineScheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {
namespace {

// Accumulated frame times are sums of doubles; a wait of 0.03 must not miss
// its frame by one rounding step. Waits often come from float fields, and
// 0.1f is 0.10000000149: a microsecond covers floats of up to 16 s.
constexpr double kTimeSlack = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// Entries are held by pointer, so the result stays valid when a started routine makes the list
// grow.
RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

// An empty routine gives an empty handle. A routine that never waits has already ended when this
// returns: its handle is set, but IsRunning is false.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    return RoutineHandle{Launch(Handle<Component>(owner), h)};
}

std::uint64_t RoutineScheduler::Launch(Handle<Component> owner, Routine::Handle h) {
    // Ids start at 1, which leaves 0 to mean no routine.
    std::uint64_t id = ++nextId_;
    // The promise is filled in before the first Resume, since StartChild and WaitFor find the
    // caller's entry through its id.
    h.promise().scheduler = this;
    h.promise().id = id;
    entries_.push_back(std::make_unique<Entry>(Entry{id, owner, h}));
    Resume(id);
    return id;
}

std::uint64_t RoutineScheduler::StartChild(Routine::Handle caller, Routine child) {
    Routine::Handle h = child.Release();
    if (!h) return 0;
    Entry* parent = Find(caller.promise().id);
    // The child takes its caller's owner, so StopAll for that component reaches both.
    Handle<Component> owner = parent ? parent->owner : Handle<Component>{};
    std::uint64_t id = ++nextId_;
    h.promise().scheduler = this;
    h.promise().id = id;
    entries_.push_back(std::make_unique<Entry>(Entry{id, owner, h}));
    entries_.back()->nested = true;
    Resume(id);
    // A child that ended in its first run sets up no wait. Its waitingParent was still 0, so
    // Finish did not resume the caller in the middle of its own suspension.
    if (IsRunning(id)) WaitFor(caller, id);
    return id;
}

void RoutineScheduler::WaitFor(Routine::Handle caller, std::uint64_t child) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    w.child = child;
    w.frame = Time::frameCount();
    caller.promise().wait = std::move(w);
    // There is room for one waiter. If a second routine waits for the same child it takes this
    // place, and the first is resumed by a later main Tick through Ready.
    if (Entry* c = Find(child)) c->waitingParent = caller.promise().id;
}

void RoutineScheduler::Resume(std::uint64_t id) {
    Entry* e = Find(id);
    if (!e || e->stopped || !e->handle || e->running) return;
    if (!e->handle.promise().LinksAlive()) {
        Stop(RoutineHandle{id});
        return;
    }
    RoutineScheduler* previous = current_;
    current_ = this;
    ++depth_;
    e->running = true;
    e->handle.resume();
    e->running = false;
    --depth_;
    current_ = previous;
    if (e->stopped) {
        // Stopped while it ran: its frame could only go now.
        e->handle.destroy();
        e->handle = {};
    } else if (e->handle.done()) {
        Finish(id);
    }
}

void RoutineScheduler::Finish(std::uint64_t id) {
    Entry* e = Find(id);
    if (!e) return;
    if (e->handle) e->handle.destroy();
    e->handle = {};
    e->stopped = true;
    // The parent continues right away, not at the next Tick.
    if (std::uint64_t parent = std::exchange(e->waitingParent, 0)) Resume(parent);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = Find(handle.id);
    if (!e || e->stopped) return;
    // Marked first, so that a destructor in the frame that stops the same id returns at once. A
    // running frame is left alone here; Resume destroys it once control comes back.
    e->stopped = true;
    if (!e->running && e->handle) {
        e->handle.destroy();
        e->handle = {};
    }
    // The routine it was running inside stops with it. Index loop: a frame's
    // destruction may start routines.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& c = *entries_[i];
        if (c.nested && !c.stopped && c.waitingParent == handle.id) Stop(RoutineHandle{c.id});
    }
}

// Index loops: the end of a routine's frame runs its locals' destructors,
// which may start routines.
void RoutineScheduler::StopAll(const Component* owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (Entry& e = *entries_[i]; !e.stopped && e.owner.get() == owner) Stop(RoutineHandle{e.id});
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i]->stopped) Stop(RoutineHandle{entries_[i]->id});
    Compact();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    const Entry* e = Find(id);
    return e && !e->stopped && e->handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return IsRunning(handle.id); }

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped && e->handle; }));
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
    const RoutineWait& w = e.handle.promise().wait;
    // A wait never ends in the frame it began, so even a wait of 0 seconds takes until the next
    // one.
    const bool laterFrame = Time::frameCount() > w.frame;
    switch (w.kind) {
        case RoutineWait::Kind::EndOfFrame: return endOfFrame;
        case RoutineWait::Kind::NextFrame: return !endOfFrame && laterFrame;
        case RoutineWait::Kind::Seconds:
            return !endOfFrame && laterFrame && Time::timeAsDouble() + kTimeSlack >= w.until;
        case RoutineWait::Kind::Realtime:
            return !endOfFrame && laterFrame && Time::unscaledTimeAsDouble() + kTimeSlack >= w.until;
        case RoutineWait::Kind::Until: return !endOfFrame && laterFrame && w.predicate && w.predicate();
        // Stop does not wake a waiting parent as Finish does, so the parent of a stopped child is
        // picked up here.
        case RoutineWait::Kind::Routine: return !endOfFrame && !IsRunning(w.child);
    }
    return false;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    // Working from a copy of the ids lets routines start others meanwhile; those are first checked
    // in the next Tick. Each id is looked up again because an earlier routine may have stopped it.
    std::vector<std::uint64_t> ids;
    ids.reserve(entries_.size());
    for (auto& e : entries_)
        if (!e->stopped) ids.push_back(e->id);
    for (std::uint64_t id : ids) {
        Entry* e = Find(id);
        if (!e || e->stopped || e->running || !e->handle) continue;
        // A routine started without an owner runs on; one whose owner has gone is stopped.
        if (e->owner.WasSet() && !e->owner) {
            Stop(RoutineHandle{id});
            continue;
        }
        if (Ready(*e, endOfFrame)) Resume(id);
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](auto& e) { return e->stopped && !e->handle && !e->running; });
}

}  // namespace engine
