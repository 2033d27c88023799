#include "run/RandomObjectSpawner.h"

#include "platform/Numbers.h"
#include "platform/Random.h"
#include "progress/GameController.h"
#include "run/RunSlots.h"
#include "run/RunnerController.h"

namespace {

using Run = RunnerController;

constexpr int kJesterSlot = static_cast<int>(SpawnSlot::Jester);
constexpr int kFallbackSlot = static_cast<int>(SpawnSlot::Fallback);
/// Jesters allowed in a row before one is turned into the fallback.
constexpr int kJestersInARow = 2;

/// Distances at which the draw widens to 98, 99 and 100.
struct RangeBounds {
    float to98, to99, to100;
};
constexpr RangeBounds kPlainBounds{50000, 75000, 100000};
/// Scythe 6 brings the top of the curve within reach sooner.
constexpr RangeBounds kScythe6Bounds{40000, 60000, 80000};

int rangeAt(float distance, const RangeBounds& b) {
    if (distance >= b.to100) return 100;
    if (distance >= b.to99) return 99;
    if (distance >= b.to98) return 98;
    return 90;
}

} // namespace

void RandomObjectSpawner::onStart() {
    startRoutine(Range());
    startRoutine(SpawnObject());
    engine().destroy(gameObject());
}

engine::Routine RandomObjectSpawner::Range() {
    RandomisingRange = rangeAt(Run::distance, GameController::Instance->scythe6E ? kScythe6Bounds : kPlainBounds);
    co_await engine::NextFrame{};
}

engine::Routine RandomObjectSpawner::SpawnObject() {
    const int t = engine::Random::range(0, RandomisingRange);
    randomSoul = float(t);
    finalRandomSoul = probabilityCurve.evaluate(randomSoul);
    finalRandomSoul = engine::roundHalfEven(finalRandomSoul);
    startRoutine(SpawningObject());
    if (spawnRandomSoul >= 0 && size_t(spawnRandomSoul) < Objects.size())
        engine().instantiate(Objects[size_t(spawnRandomSoul)], gameObject().position());
    co_await engine::NextFrame{};
}

engine::Routine RandomObjectSpawner::SpawningObject() {
    const int v = engine::roundToInt(finalRandomSoul);
    if (v == kJesterSlot) {
        // The pet without a charge has nothing for a jester to drain; otherwise every third is spared.
        if (GameController::Instance->pet1E || Run::jesterCount >= kJestersInARow) {
            spawnRandomSoul = kFallbackSlot;
            Run::jesterCount = 0;
        } else {
            spawnRandomSoul = kJesterSlot;
            Run::jesterCount += 1;
        }
    } else if (v >= 0 && v < kSpawnSlots) {
        spawnRandomSoul = v;
    }
    co_await engine::NextFrame{};
}
