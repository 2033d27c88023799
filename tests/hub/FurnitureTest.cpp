// What confirming a furniture page does to the hub's music, which a script sees only as the loop now
// playing: whether the loop is started over, and how often.
#include "hub/Furniture.h"

#include "audio/HubMusic.h"
#include "hub/HubController.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Event = engine::RecordingAudioBackend::Event;

struct FurnitureTest : EngineTest {
    engine::RecordingAudioBackend mixer;
    engine::Engine e;
    HubController hub;

    FurnitureTest() {
        engine::Audio::setBackend(&mixer);
        engine::Resources::setClipLibrary([](const std::string&) { return 20.0f; });
        hub.music = true;
        hub.furniture1E = true;
        addHubMusic(e, hub);
        e.frame(1.0f / 60.0f);
    }
    std::vector<std::string> plays() const {
        std::vector<std::string> clips;
        for (const Event& ev : mixer.events)
            if (ev.kind == Event::Play) clips.push_back(ev.clip);
        return clips;
    }
};

TEST_F(FurnitureTest, ConfirmingStartsThePagesLoopFromItsBeginning) {
    struct Case {
        const char* what;
        int page;
        int souls;
        bool owned;
        std::vector<std::string> loops;
        int soulsLeft;
    };
    const Case cases[] = {
        {"the equipped basic set starts over", 0, 0, false, {"ZizeHome"}, 0},
        // Bought and then equipped as owned: the same loop twice.
        {"japanese bought with its price", 1, 1000, false, {"JapanHUB", "JapanHUB"}, 0},
        {"japanese one soul short", 1, 999, false, {}, 999},
        {"japanese owned, for nothing", 1, 0, true, {"JapanHUB"}, 0},
        // The norse purchase switches only once, as the set is equipped.
        {"norse bought with its price", 2, 2000, false, {"ValhalaHUB"}, 0},
        {"norse one soul short", 2, 1999, false, {}, 1999},
        {"norse owned, for nothing", 2, 0, true, {"ValhalaHUB"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Furniture furniture;
        furniture.hub = &hub;
        furniture.basicequip = true;
        furniture.japanese = furniture.norse = c.owned;
        hub.Coins = c.souls;
        Furniture::FurnitureSet = c.page;
        mixer.events.clear();
        furniture.FurnitureConfirm();
        EXPECT_EQ(plays(), c.loops);
        EXPECT_EQ(hub.Coins, c.soulsLeft);
        EXPECT_EQ(furniture.basicequip + furniture.japaneseequip + furniture.norseequip, 1);
    }
}

} // namespace
