#pragma once
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Tarnwick::Extensions {

// Presence tests, searches, random picks and list cuts. "Nothing" is T{}:
// null for pointers and handles, 0 for numbers. Every draw is one uniform draw
// from engine::Random::Global().
class NormalExtensions {
public:
    // Whether a value is there: pointers, smart pointers, handles and optionals
    // test themselves; numbers, texts and other values always are.
    template <typename P>
    static bool IsPresent(const P& value) {
        if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) return true;
        else if constexpr (requires { static_cast<bool>(value); }) return static_cast<bool>(value);
        else return true;
    }

    // Calls the action with the value when it is present; returns whether it was.
    template <typename P, typename F>
        requires std::invocable<F&, const P&>
    static bool IfNoNull(const P& value, F&& action) {
        if (!IsPresent(value)) return false;
        action(value);
        return true;
    }

    // Copies the value to result; returns whether it is present.
    template <typename P>
    static bool IfNoNull(const P& value, P& result) {
        result = value;
        return IsPresent(value);
    }

    template <typename T, typename F>
    static T Find(const std::vector<T>& sequence, F&& predicate) {
        for (const T& item : sequence)
            if (predicate(item)) return item;
        return T{};
    }

    // Nothing for an empty sequence.
    template <typename T>
    static T RandomOne(const std::vector<T>& sequence) {
        if (sequence.empty()) return T{};
        return sequence[Draw(sequence.size())];
    }

    // Picks an item and removes the first item equal to it.
    template <typename T>
    static T RandomOneAndRemove(std::vector<T>& list) {
        if (list.empty()) return T{};
        T picked = list[Draw(list.size())];
        list.erase(std::find(list.begin(), list.end(), picked));
        return picked;
    }

    // Removes items at random positions until at most n are left; the same list.
    template <typename T>
    static std::vector<T>& Random(std::vector<T>& list, int n) {
        const std::size_t keep = n > 0 ? static_cast<std::size_t>(n) : 0;
        while (list.size() > keep) list.erase(list.begin() + static_cast<std::ptrdiff_t>(Draw(list.size())));
        return list;
    }

    // Consecutive groups of n, the last one shorter; none for n below 1.
    template <typename T>
    static std::vector<std::vector<T>> Split(const std::vector<T>& list, int n) {
        std::vector<std::vector<T>> groups;
        if (n < 1) return groups;
        const auto size = static_cast<std::size_t>(n);
        for (std::size_t i = 0; i < list.size(); i += size)
            groups.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(i),
                                list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), i + size)));
        return groups;
    }

    // The groups of Split in random order, each group's own order kept: each
    // group gets a random 128-bit identifier and they go by descending one.
    template <typename T>
    static std::vector<T> GroupRandom(const std::vector<T>& list, int n) {
        using Id = std::pair<std::uint64_t, std::uint64_t>;
        std::vector<std::pair<Id, std::vector<T>>> tagged;
        for (auto& group : Split(list, n)) {
            const std::uint64_t high = engine::Random::Global().NextU64();
            tagged.push_back({{high, engine::Random::Global().NextU64()}, std::move(group)});
        }
        std::stable_sort(tagged.begin(), tagged.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<T> out;
        for (auto& [id, group] : tagged) out.insert(out.end(), group.begin(), group.end());
        return out;
    }

    // The present elements of a grid, row by row.
    template <typename T>
    static std::vector<T> ToList(const std::vector<std::vector<T>>& grid) {
        std::vector<T> out;
        for (const auto& row : grid)
            for (const T& item : row)
                if (IsPresent(item)) out.push_back(item);
        return out;
    }

    // Before and after the first separator; the whole text and "" without one.
    static std::array<std::string, 2> SplitTo2Length(std::string_view text, char separator);

    // start, start ± 1, ..., end: counting down when end < start.
    static std::vector<int> StartToEnd(int start, int end);

private:
    static std::size_t Draw(std::size_t count) {
        return static_cast<std::size_t>(engine::Random::Global().Below(count));
    }
};

}  // namespace Tarnwick::Extensions
