/*
 * Draws repeatable pseudo-random numbers from four words of state. Seed fills the words, NextU64
 * steps them, and the bounded and floating draws all come from NextU64, so one extra draw shifts
 * every later result.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

__extension__ typedef unsigned __int128 U128;

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random& Random::Global() {
    static Random global;
    return global;
}

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // Each call advances x, so the four words differ even for seed 0. An all-zero state would
    // yield 0 forever.
    for (auto& s : s_) s = SplitMix(x);
}

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: unbiased and cheap.
    U128 m = static_cast<U128>(NextU64()) * bound;
    auto low = static_cast<std::uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound, the surplus that would favour some results: for bound 10 it is
        // 6, so a low half under 6 is drawn again.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<U128>(NextU64()) * bound;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening first keeps a span such as INT_MIN to INT_MAX from overflowing int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
double Random::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

float Random::Value() {
    // 24 bits over [0, 2^24] inclusive so that 1 can be drawn.
    return static_cast<float>(Below((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
