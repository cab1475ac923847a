#pragma once
#include <concepts>
#include <cstddef>
#include <vector>

#include "engine/core/Random.h"

namespace Tarnwick::Helpers {

// Walking, searching and random picks over lists; the list passed in is never
// changed. Every draw is one uniform draw from engine::Random::Global().
class ListHelper {
public:
    template <typename T>
    static std::vector<T> Copy(const std::vector<T>& list) {
        return list;
    }

    // Calls action(item), or action(index, item), for each item in index order.
    // The count is read again before each step, so items the action appends are
    // visited too; the action gets a copy, as appending may move the list.
    template <typename T, typename F>
    static void ForEvery(const std::vector<T>& list, F&& action) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            T item = list[i];
            if constexpr (std::invocable<F&, int, T&>) action(static_cast<int>(i), item);
            else action(item);
        }
    }

    // The index of the first item whose key lies strictly between min and max; -1 when none does.
    template <typename T, typename K, typename F>
    static int FindIndexByRange(const std::vector<T>& list, const K& min, const K& max, F&& key) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto k = key(list[i]);
            if (min < k && k < max) return static_cast<int>(i);
        }
        return -1;
    }

    // n distinct items in draw order, each drawn over what is left; all of
    // them, in random order, when n exceeds the count.
    template <typename T>
    static std::vector<T> RandomGetElements(const std::vector<T>& list, int n) {
        std::vector<T> left = list, out;
        for (int k = 0; k < n && !left.empty(); ++k) {
            const auto j = static_cast<std::ptrdiff_t>(engine::Random::Global().Below(left.size()));
            out.push_back(std::move(left[static_cast<std::size_t>(j)]));
            left.erase(left.begin() + j);
        }
        return out;
    }

    // A shuffled copy.
    template <typename T>
    static std::vector<T> RandomList(const std::vector<T>& list) {
        return RandomGetElements(list, static_cast<int>(list.size()));
    }
};

}  // namespace Tarnwick::Helpers
