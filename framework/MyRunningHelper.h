#pragma once
#include <deque>
#include <functional>
#include <memory>

// A step of a chain: it is handed its done callback and calls it when it is done.
using RunningMethod = std::function<void(std::function<void()>)>;

// Steps run one after another: each runs when the one before calls its done
// callback. A step that never calls it ends the chain there; one that calls
// it twice runs the next two steps. Copies share one chain, and a pending
// done callback keeps the chain alive, so it may outlive its maker.
class MyRunningHelper {
public:
    MyRunningHelper();

    void AppendRunning(RunningMethod running_method);
    void StartRunning();

private:
    struct Chain {
        std::deque<RunningMethod> running_methods;
    };
    static void RunNext(const std::shared_ptr<Chain>& chain);

    std::shared_ptr<Chain> chain_;
};
