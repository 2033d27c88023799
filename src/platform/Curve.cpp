/*
 * Interpolates a value over time with cubic Hermite segments between keys kept sorted by time.
 * Lookups rely on that order, which the constructor sets up and addKey preserves.
 */
#include "platform/Curve.h"

#include <algorithm>

namespace engine {

// Tangents stay as given here; smooth keys are recomputed only when addKey succeeds.
Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

bool Curve::addKey(float time, float value) {
    const auto at =
        std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
    // A second key at the same time would make slope divide by zero.
    if (at != keys_.end() && at->time == time) return false;
    keys_.insert(at, Key{time, value, 0, 0, true});
    smoothTangents();
    return true;
}

void Curve::smoothTangents() {
    const size_t n = keys_.size();
    auto slope = [&](size_t a, size_t b) {
        return (keys_[b].value - keys_[a].value) / (keys_[b].time - keys_[a].time);
    };
    // An end key takes the slope of its only segment, an inner key the mean of both: keys (0, 0),
    // (1, 2), (3, 2) give the middle one (2 + 0) / 2 = 1. A lone key is flat.
    for (size_t i = 0; i < n; ++i) {
        if (!keys_[i].smooth) continue;
        float tangent = 0;
        if (n >= 2) {
            if (i == 0)
                tangent = slope(0, 1);
            else if (i == n - 1)
                tangent = slope(n - 2, n - 1);
            else
                tangent = (slope(i - 1, i) + slope(i, i + 1)) * 0.5f;
        }
        keys_[i].inTangent = keys_[i].outTangent = tangent;
    }
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key strictly later than time; the early returns guarantee it and a predecessor
    // exist, so span is positive.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so span scales them to the segment.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace engine
