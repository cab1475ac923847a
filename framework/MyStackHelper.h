#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tarnwick::ScenesManager {
class BaseScene;
}

// The post-game step queue: chains of screens and animations shown one after
// another over the table. A step returns true when it opened something that
// will continue the queue (the bound scene showing again, or the step's own
// completion); false when the next step may run at once. While any lock key
// is held the queue does not run. Process-wide; main thread only.
class MyStackHelper {
public:
    using StackMethod = std::function<bool()>;
    using Action = std::function<void()>;

    // Steps.
    static void AppendStack(StackMethod stack_call);
    static void UpdateStack();
    // Drops the steps and the lock keys.
    static void ClearStack();
    static std::vector<StackMethod> GetStackMethods();

    // Lock keys.
    static void AppendStackLock(const std::string& stack);
    static void DeleteStack(const std::string& stack);
    static const std::vector<std::string>& StackLocks() { return stack_strings; }

    // Runs the queue now and again 0.4 s after each time the scene reports
    // "Showed", while it still shows. Binding a scene again replaces the
    // queue's listener on it; other listeners of the scene stay.
    static void BanndingScene(Tarnwick::ScenesManager::BaseScene* base_scene);

    // Input locks: a GUID key held by the back key and by touch input.
    static std::string AppendInputBusy();
    static void DeleteInputBusy(const std::string& raycaster);
    static void AppendInputBusy(float duration, Action callAction);

    // Holds the queue and input for `duration` seconds, then calls `callAction`.
    static void DelayStack(float duration, Action callAction);
    // A step that pauses the queue `duration` seconds with input locked.
    static void AppendDelayStack(float duration);
    static void DelayUpdateStack(float duration, Action callAction);

    // Set: the next "Showed" of the bound scene clears it instead of running the queue.
    static inline bool is_not_update = false;

private:
    struct Step {
        std::uint64_t id;
        StackMethod call;
    };

    static inline std::vector<Step> call_stacks;
    static inline std::vector<std::string> stack_strings;
    static inline std::uint64_t nextStep = 0;
};
