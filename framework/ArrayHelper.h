#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Tarnwick::Helpers {

// Searches and stable sorts over arrays; only the sorts change the array.
// "Nothing" is T{}: null for pointers and handles, 0 for numbers.
class ArrayHelper {
public:
    template <typename T, typename F>
    static T Find(const std::vector<T>& array, F&& condition) {
        for (const T& item : array)
            if (condition(item)) return item;
        return T{};
    }

    template <typename T, typename F>
    static std::vector<T> FindAll(const std::vector<T>& array, F&& condition) {
        std::vector<T> out;
        for (const T& item : array)
            if (condition(item)) out.push_back(item);
        return out;
    }

    // The first item with the greatest key; nothing for an empty array.
    template <typename T, typename F>
    static T GetMax(const std::vector<T>& array, F&& key) {
        return First(array, key, [](const auto& a, const auto& b) { return a > b; });
    }

    // The first item with the smallest key; nothing for an empty array.
    template <typename T, typename F>
    static T GetMin(const std::vector<T>& array, F&& key) {
        return First(array, key, [](const auto& a, const auto& b) { return a < b; });
    }

    // Bubble sorts that swap neighbours only when strictly out of order, so
    // equal keys keep their order.
    template <typename T, typename F>
    static void OrderByAscending(std::vector<T>& array, F&& key) {
        Bubble(array, key, [](const auto& a, const auto& b) { return a > b; });
    }

    template <typename T, typename F>
    static void OrderByDescending(std::vector<T>& array, F&& key) {
        Bubble(array, key, [](const auto& a, const auto& b) { return a < b; });
    }

private:
    template <typename T, typename F, typename Better>
    static T First(const std::vector<T>& array, F& key, Better better) {
        if (array.empty()) return T{};
        std::size_t best = 0;
        for (std::size_t i = 1; i < array.size(); ++i)
            if (better(key(array[i]), key(array[best]))) best = i;
        return array[best];
    }

    template <typename T, typename F, typename OutOfOrder>
    static void Bubble(std::vector<T>& array, F& key, OutOfOrder outOfOrder) {
        for (std::size_t end = array.size(); end > 1; --end)
            for (std::size_t i = 0; i + 1 < end; ++i)
                if (outOfOrder(key(array[i]), key(array[i + 1]))) std::swap(array[i], array[i + 1]);
    }
};

}  // namespace Tarnwick::Helpers
