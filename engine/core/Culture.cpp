/*
 * Looks up built-in cultures by name and keeps the one current culture shared by all threads.
 * Reading copies it out and switching copies it in, both under the same mutex, so callers never
 * hold a reference into the shared object.
 */
#include "engine/core/Culture.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use. Callers must hold CurrentMutex() for as long as they use the reference.
Culture& CurrentStorage() {
    static Culture current = Culture::Invariant();
    return current;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds ASCII letters only; names of different lengths never match.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant{};
    return invariant;
}

const Culture& Culture::Get(std::string_view name) {
    if (name.empty()) return Invariant();
    for (const Culture& culture : BuiltIn()) {
        if (SameName(culture.name, name)) return culture;
    }
    Log::Warning("Culture: no culture named \"" + std::string(name) + "\"; using the invariant culture");
    return Invariant();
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
