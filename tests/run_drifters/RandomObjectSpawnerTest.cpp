/*
 * Checks which of six templates a spawner instantiates and how wide its random draw was. Each
 * template's build function appends its slot and the spawner's current range to a shared list, so
 * a test reads the choice from there after one frame. Flat curves make the slot independent of the
 * random number, which leaves distance, upgrades and the jester count as the inputs under test.
 */
#include "run/RandomObjectSpawner.h"

#include "DrifterFixture.h"

#include <vector>

using namespace drifters;
using Run = RunnerController;

namespace {

/// What one spawner chose, seen from inside the template it instantiated.
struct Spawn {
    int slot;
    int range;
};

struct SpawnerTest : Drifters {
    std::vector<Spawn> spawns;

    /// A spawner whose curve gives the value everywhere, with six templates that report their slot.
    RandomObjectSpawner& spawner(float curveValue, engine::Vec3 at = {}) {
        engine::GameObject& o = e.create("Spawner", stage);
        o.localPosition = at;
        RandomObjectSpawner& s = o.add<RandomObjectSpawner>();
        // Two keys of equal value with zero slopes give a flat curve over the draws from 0 to 100.
        s.probabilityCurve = engine::Curve({{0, curveValue, 0, 0}, {100, curveValue, 0, 0}});
        for (int slot = 0; slot < 6; ++slot)
            s.Objects.push_back({"Spawned", [this, &s, slot](engine::GameObject& root) {
                                     // The spawner is captured by reference because its range has
                                     // to be read when the template is built, not when the
                                     // template is added here.
                                     spawns.push_back({slot, s.RandomisingRange});
                                     root.setTag("Spawned");
                                 }});
        return s;
    }
};

TEST_F(SpawnerTest, TheDrawWidensWithDistanceAndSoonerWithScytheSix) {
    struct Case {
        float distance;
        bool scythe6;
        int range;
    };
    // Scythe six brings each threshold down to four fifths: 50000 becomes 40000, 75000 becomes
    // 60000 and 100000 becomes 80000. The rows test both sides of each step.
    const Case cases[] = {
        {0, false, 90},     {49999, false, 90},   {50000, false, 98}, {74999, false, 98}, {75000, false, 99},
        {99999, false, 99}, {100000, false, 100}, {39999, true, 90},  {40000, true, 98},  {59999, true, 98},
        {60000, true, 99},  {79999, true, 99},    {80000, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.scythe6 ? " scythe 6" : ""));
        // clearStage does not empty this list, and an entry left from the previous case would
        // break the size check below.
        spawns.clear();
        progress->scythe6E = c.scythe6;
        Run::distance = c.distance;
        spawner(1);
        frames(1);
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_EQ(spawns[0].range, c.range);
        EXPECT_EQ(spawns[0].slot, 1);
        clearStage();
    }
}

TEST_F(SpawnerTest, EveryThirdJesterInARowBecomesSlotZeroAndEachSpawnerSpawnsOnceInPlace) {
    Run::jesterCount = 0;
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f})
        spawner(2, {x, 5, 0});
    // Value 2 is the jester's slot. The first two are spawned as drawn, the third turns into slot
    // 0, and the fourth begins a new row, which leaves the count at 1.
    spawner(4, {9, 9, 0}); // other draws in between do not touch the count
    frames(1);
    ASSERT_EQ(spawns.size(), 5u);
    EXPECT_EQ(spawns[0].slot, 2);
    EXPECT_EQ(spawns[1].slot, 2);
    EXPECT_EQ(spawns[2].slot, 0);
    EXPECT_EQ(spawns[3].slot, 2);
    EXPECT_EQ(spawns[4].slot, 4);
    EXPECT_EQ(Run::jesterCount, 1);
    const std::vector<engine::GameObject*> spawned = e.findAllWithTag("Spawned");
    ASSERT_EQ(spawned.size(), 5u);
    EXPECT_EQ(spawned[2]->position(), (engine::Vec3{3, 5, 0}));
    frames(1);
    EXPECT_EQ(e.findComponent<RandomObjectSpawner>(), nullptr);
}

TEST_F(SpawnerTest, ThePetWithoutChargeNeverMeetsAJester) {
    progress->pet1E = true;
    // Starts at 1 to show that a replaced jester also sets the row back to 0. The charge is the 0
    // that resetRun left.
    Run::jesterCount = 1;
    spawner(2);
    spawner(2);
    frames(1);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].slot, 0);
    EXPECT_EQ(spawns[1].slot, 0);
    EXPECT_EQ(Run::jesterCount, 0);
}

TEST_F(SpawnerTest, AValueOffTheSlotsKeepsTheTemplatesOwnChoice) {
    // The slots run from 0 to 5, so 7 matches none of them and the preset 3 decides.
    spawner(7).spawnRandomSoul = 3;
    frames(1);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].slot, 3);
}

} // namespace
