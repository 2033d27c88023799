#pragma once
#include <cstdint>

namespace engine {

/// The app's one random generator (PCG32), seedable so that a seed replays a run exactly.
class Random {
public:
    /// Restarts the sequence.
    static void seed(uint64_t seed);
    /// A uniform integer from [min, max); min when the range is empty.
    static int range(int min, int max);
    /// A uniform float from [min, max].
    static float range(float min, float max);
    /// A uniform float from [0, 1].
    static float value();

private:
    static uint32_t next();
    static inline uint64_t state_ = 0x853c49e6748fea9bULL;
    static inline uint64_t inc_ = 0xda3e39cb94b95bdbULL;
};

} // namespace engine
