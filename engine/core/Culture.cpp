#include "engine/core/Culture.h"

#include <mutex>

namespace engine {
namespace {

std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

Culture& CurrentStorage() {
    static Culture current = Culture::Invariant();
    return current;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant{};
    return invariant;
}

Culture Culture::Current() {
    std::lock_guard lock(CurrentMutex());
    return CurrentStorage();
}

void Culture::SetCurrent(const Culture& culture) {
    std::lock_guard lock(CurrentMutex());
    CurrentStorage() = culture;
}

}  // namespace engine
