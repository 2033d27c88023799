/*
 * Draws random numbers from one shared state: next() advances it and scrambles the old value, and
 * the other draws build on that. Adding or reordering a draw changes what a seed yields
 * afterwards.
 */
#include "platform/Random.h"

namespace engine {

void Random::seed(uint64_t seed) {
    state_ = 0;
    // The low bit keeps the increment odd, which the generator needs for its full period.
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    next();
}

uint32_t Random::next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int Random::range(int min, int max) {
    // An empty range uses up no number of the sequence.
    if (max <= min) return min;
    // Lemire's multiply-shift with rejection: unbiased and one multiplication on the common path.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    uint64_t product = uint64_t(next()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span: for span 6 it is 4, so low values 0 to 3 are redrawn.
        const uint32_t threshold = -span % span;
        while (low < threshold) {
            product = uint64_t(next()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<int64_t>(product >> 32));
}

// The top 24 bits fit a float exactly, so both 0 and 1 can come out.
float Random::value() { return float(next() >> 8) / float(0xFFFFFF); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

} // namespace engine
