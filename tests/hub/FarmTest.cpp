// A grave's growth at the edges of its stages, which the scripts only reach a long way round: which
// stage object one physics step shows for a distance of each soul's kind, how full its bar is, and
// whether its harvest is offered and gives the kind's buff.
#include "hub/Farm.h"

#include "hub/HubController.h"
#include "platform/Engine.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 0.02f;

/// A farm with its scene lists, on an engine of its own.
struct GraveOne {
    engine::Engine e;
    HubController hub;
    Farm* farm = nullptr;

    GraveOne() {
        farm = &e.create("Farm").add<Farm>();
        farm->hub = &hub;
        for (int i = 0; i < 24; ++i) {
            engine::GameObject& plant = e.create("Plant" + std::to_string(i));
            plant.setActive(false);
            farm->plants.push_back(&plant);
        }
        for (int g = 0; g < 3; ++g) {
            farm->Buttons.push_back(&e.create("Button" + std::to_string(g)));
            farm->progressBar.push_back(&e.create("Fill" + std::to_string(g)));
            farm->ProgressBar.push_back(&e.create("Bar" + std::to_string(g)));
        }
        for (int n = 0; n < 2; ++n)
            farm->notification.push_back(&e.create("Notice" + std::to_string(n)));
    }

    /// Grave 1 planted with type and grown to distance when the farm starts; one physics step.
    void grow(int type, float distance) {
        hub.grave1plant = true;
        hub.grave1PlantType = type;
        hub.grave1TotDis = distance;
        e.frame(kStep);
    }

    std::vector<int> shownStages() const {
        std::vector<int> shown;
        for (int i = 0; i < 8; ++i)
            if (farm->plants[static_cast<std::size_t>(i)]->activeSelf()) shown.push_back(i);
        return shown;
    }
};

struct FarmGrowth : EngineTest {};

TEST_F(FarmGrowth, EachKindShowsTheStageItsDistanceHasReached) {
    struct Case {
        int type;
        float distance;
        int stage;      // slot of grave 1's eight
        float barAfter; // the fill's x scale once the step has held the distance to ripe
        bool ripe;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false},
        {0, 99999, 0, 99999.0f / 400000, false},
        {0, 100000, 1, 0.25f, false},
        {0, 249999, 1, 249999.0f / 400000, false},
        {0, 250000, 2, 0.625f, false},
        {0, 399999, 2, 399999.0f / 400000, false},
        {0, 400000, 5, 1, true},
        {1, 249999, 0, 249999.0f / 800000, false},
        {1, 250000, 1, 250000.0f / 800000, false},
        {1, 500000, 3, 0.625f, false},
        {1, 800000, 6, 1, true},
        {2, 399999, 0, 399999.0f / 1200000, false},
        {2, 400000, 1, 400000.0f / 1200000, false},
        {2, 800000, 4, 800000.0f / 1200000, false},
        {2, 5000000, 7, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.distance);
        GraveOne t;
        t.grow(c.type, c.distance);
        // One more step: the bar as the held distance draws it.
        t.e.frame(kStep);
        EXPECT_EQ(t.shownStages(), std::vector<int>{c.stage});
        EXPECT_FLOAT_EQ(t.farm->progressBar[0]->localScale.x, c.barAfter);
        EXPECT_EQ(t.farm->Buttons[0]->activeSelf(), c.ripe);
        EXPECT_FLOAT_EQ(t.farm->grave1Dis, c.ripe ? Farm::kGrowth[static_cast<std::size_t>(c.type)].ripe : c.distance);
        EXPECT_TRUE(t.farm->ProgressBar[0]->activeSelf());
        EXPECT_FALSE(t.farm->ProgressBar[1]->activeSelf());
    }
}

TEST_F(FarmGrowth, AHarvestNeedsARipePlantAndGivesItsKindsBuff) {
    struct Case {
        int type;
        float distance;
        int clearScreen, invincibility, doubleSouls;
    };
    const Case cases[] = {
        {0, 399999, 0, 0, 0}, {0, 400000, 1, 0, 0},  {1, 799999, 0, 0, 0},
        {1, 800000, 0, 1, 0}, {2, 1199999, 0, 0, 0}, {2, 1200000, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.distance);
        GraveOne t;
        t.grow(c.type, c.distance);
        t.farm->Harvest1();
        EXPECT_EQ(t.hub.ClearScreenBuff, c.clearScreen);
        EXPECT_EQ(t.hub.InvincibilityBuff, c.invincibility);
        EXPECT_EQ(t.hub.DoublePointsBuff, c.doubleSouls);
        const bool harvested = c.clearScreen + c.invincibility + c.doubleSouls == 1;
        EXPECT_EQ(t.hub.grave1plant, !harvested);
        EXPECT_FLOAT_EQ(t.farm->grave1Dis, harvested ? 0 : c.distance);
        EXPECT_EQ(t.hub.grave1PlantType, c.type);
    }
}

} // namespace
