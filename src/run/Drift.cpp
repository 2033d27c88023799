#include "run/Drift.h"

#include "platform/Numbers.h"
#include "platform/Random.h"

namespace drift {

namespace {
/// Curve values up to this, once rounded, double the soul: draws from 0 to about a quarter of the range.
constexpr float kDoubledAtMost = 2;
} // namespace

void follow(engine::Body* body, engine::Vec2 velocity) {
    if (body) body->velocity = velocity;
}

void leaveWithEffect(engine::GameObject& object, const engine::Template& effect) {
    engine::Engine& e = object.engine();
    e.instantiate(effect, object.position());
    e.destroy(object);
}

void addKeys(engine::Curve& curve, std::initializer_list<Key> keys) {
    for (const Key& k : keys)
        curve.addKey(k.time, k.value);
}

void drawChance(const engine::Curve& curve, float& draw, float& value) {
    draw = float(engine::Random::range(0, 100));
    value = engine::roundHalfEven(curve.evaluate(draw));
}

void addDoubleSoulKeys(engine::Curve& curve) { addKeys(curve, {{0, 0}, {20, 1.5f}, {100, 10}}); }

bool drawDoubleSoul(const engine::Curve& curve, float& draw, float& value) {
    drawChance(curve, draw, value);
    return value <= kDoubledAtMost;
}

} // namespace drift
