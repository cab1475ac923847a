#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// The one seedable generator of the program (xoshiro256**). Its bounded draws
// are our own, so a seed gives the same sequence with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EEDu) { Seed(seed); }

    // The program-wide generator; tests and --seed reseed it.
    static Random& Global();

    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    std::uint32_t NextU32() { return static_cast<std::uint32_t>(NextU64() >> 32); }

    // Uniform in [0, bound); 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound);
    // Uniform integer in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value();
    // Uniform double in [0, 1).
    double NextDouble();

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        // Fisher-Yates from the back.
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(Below(i));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t s_[4];
};

}  // namespace engine
