#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

// Runs the routines of one World. Each belongs to a component; it stops when
// that component goes inactive or is destroyed.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Called by the World: the main step after Update, and after LateUpdate.
    void Tick(bool endOfFrame);

    // Used by awaiters.
    static RoutineScheduler* Current() { return current_; }
    std::uint64_t StartChild(Routine::Handle caller, Routine child);
    void WaitFor(Routine::Handle caller, std::uint64_t child);
    bool IsRunning(std::uint64_t id) const;

private:
    struct Entry {
        std::uint64_t id;
        Handle<Component> owner;
        Routine::Handle handle;
        std::uint64_t waitingParent = 0;  // a parent resumed when this one ends
        bool stopped = false;
        bool running = false;
        bool nested = false;  // awaited as `co_await Routine`: part of its caller
    };

    Entry* Find(std::uint64_t id);
    const Entry* Find(std::uint64_t id) const;
    std::uint64_t Launch(Handle<Component> owner, Routine::Handle h);
    void Resume(std::uint64_t id);
    bool Ready(const Entry& e, bool endOfFrame) const;
    void Finish(std::uint64_t id);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 0;
    int depth_ = 0;
    static inline RoutineScheduler* current_ = nullptr;
};

}  // namespace engine
