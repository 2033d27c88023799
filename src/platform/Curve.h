#pragma once
#include <vector>

namespace engine {

/// A probability curve: keys (time, value) joined by cubic Hermite segments, clamped outside its keys.
/// Keys added by code get smooth tangents, so a curve built from a few keys bends through them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
        /// The curve keeps the tangents smooth (a key added by code); a scene's keys keep theirs.
        bool smooth = false;
    };

    Curve() = default;
    /// A curve with keys given in full (as a scene would author them).
    explicit Curve(std::vector<Key> keys);

    /// Adds a key with a smooth tangent and smooths the other keys added by code, whose neighbours
    /// have changed; a key at a time that already has one is not added. Returns whether it was added.
    bool addKey(float time, float value);
    /// The curve's value at time.
    float evaluate(float time) const;

    const std::vector<Key>& keys() const { return keys_; }

private:
    void smoothTangents();

    std::vector<Key> keys_;
};

} // namespace engine
