#pragma once
#include <functional>
#include <string>

// One change listener of a booster count, keyed by its owner's instance id.
struct Boosterlistener {
    int group = 0;
    std::string booster;
    std::function<void()> action;
};
