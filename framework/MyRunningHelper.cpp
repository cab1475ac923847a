/*
 * Runs queued steps in order, each passing control on through the callback it was handed.
 */
#include "framework/MyRunningHelper.h"

#include <utility>

MyRunningHelper::MyRunningHelper() : chain_(std::make_shared<Chain>()) {}

void MyRunningHelper::AppendRunning(RunningMethod running_method) {
    chain_->running_methods.push_back(std::move(running_method));
}

void MyRunningHelper::StartRunning() { RunNext(chain_); }

void MyRunningHelper::RunNext(const std::shared_ptr<Chain>& chain) {
    if (chain->running_methods.empty()) return;
    // Taken off the queue before it runs, as a step may call done at once and re-enter here.
    RunningMethod step = std::move(chain->running_methods.front());
    chain->running_methods.pop_front();
    if (step) step([chain] { RunNext(chain); });
}
