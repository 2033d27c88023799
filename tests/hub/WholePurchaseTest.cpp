// What the hub saves on the step after a purchase or a harvest is what the player saw: the price off
// the purse together with the item owned, the buff together with the grave emptied. The hub steps
// before the store, the furniture and the farm, so anything they kept aside until their own step
// would reach the file one step late, torn from its price; a kill then would lose the price.
#include "hub/Farm.h"
#include "hub/Furniture.h"
#include "hub/HubController.h"
#include "hub/Store.h"
#include "platform/Engine.h"
#include "platform/Storage.h"
#include "progress/GameController.h"
#include "progress/SaveSystem.h"
#include "support/TestReset.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

class WholePurchase : public EngineTest {
protected:
    std::string dataDir;
    engine::Engine e;
    GameController* game = nullptr;
    HubController* hub = nullptr;

    WholePurchase() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-purchase-XXXXXX").string();
        dataDir = ::mkdtemp(pattern.data()) ? pattern : std::string();
        engine::Storage::setPersistentDataPath(dataDir);
        game = &e.create("GameController").add<GameController>();
        game->PlayIntro = false;
        hub = &e.create("HubController").add<HubController>();
        hub->CompletedTutorial = true;
        hub->skin1E = hub->scythe1E = hub->pet1E = hub->furniture1E = true;
    }
    ~WholePurchase() override {
        SaveSystem::waitForWrites();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    /// One frame with exactly one physics step, the hub's save in it.
    void step() { e.frame(0.02f); }
    /// What the save file holds once the writer is done.
    PlayerData saved() {
        SaveSystem::waitForWrites();
        return SaveSystem::LoadPlayer().value_or(PlayerData{});
    }
};

TEST_F(WholePurchase, TheStoresPurchaseIsSavedWithItsPrice) {
    Store& store = e.create("EquipMenu").add<Store>();
    store.hub = hub;
    hub->Coins = 750;
    step();
    store.Skin2();
    store.confirm();
    step();
    EXPECT_EQ(game->coins, 0);
    EXPECT_TRUE(game->skin2P);
    EXPECT_TRUE(game->skin2E);
    EXPECT_FALSE(game->skin1E);
    const PlayerData file = saved();
    EXPECT_EQ(file.coins, 0);
    EXPECT_TRUE(file.skin2P);
}

TEST_F(WholePurchase, TheFurniturePurchaseIsSavedWithItsPrice) {
    Furniture& furniture = e.create("Furniture").add<Furniture>();
    furniture.hub = hub;
    hub->Coins = 2000;
    step();
    hub->FurnitureMenu();
    furniture.pageRight();
    furniture.pageRight();
    furniture.FurnitureConfirm();
    step();
    EXPECT_EQ(game->coins, 0);
    EXPECT_TRUE(game->furniture3P);
    EXPECT_TRUE(game->furniture3E);
    EXPECT_FALSE(game->furniture1E);
    const PlayerData file = saved();
    EXPECT_EQ(file.coins, 0);
    EXPECT_TRUE(file.furniture3P);
}

// The harvest empties the grave: a grave saved empty but still grown would be ripe again as soon as a
// new soul is planted in it.
TEST_F(WholePurchase, AHarvestIsSavedWithItsGraveGrownBackToNothing) {
    Farm& farm = e.create("Farm").add<Farm>();
    farm.hub = hub;
    hub->grave1plant = true;
    hub->grave1PlantType = 0;
    hub->grave1TotDis = Farm::kGrowth[0].ripe;
    step();
    farm.Harvest1();
    step();
    EXPECT_EQ(game->ClearScreenBuff, 1);
    EXPECT_FALSE(game->grave1plant);
    EXPECT_EQ(game->grave1TotDis, 0);
    EXPECT_EQ(saved().grave1TotDis, 0);
}

} // namespace
