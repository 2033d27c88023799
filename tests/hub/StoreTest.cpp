// Every priced item of the wardrobe store at its price: one soul short buys nothing, the exact price
// buys it, equips it in its family alone and empties the purse, and the hub's working copy follows.
#include "hub/Store.h"

#include "hub/HubController.h"
#include "platform/Engine.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// One row of the price table. The button is the name the store is called by, items count from 1,
// and the two member pointers pick the item's flags in the hub's working copy.
struct PricedItem {
    const char* button;
    ItemFamily family;
    int item;
    int price;
    bool HubController::*owned;
    bool HubController::*equipped;
};

// Item 1 of each family has no row, since the test's player starts with it equipped.
const PricedItem kPriced[] = {
    {"Skin2", ItemFamily::Skin, 2, 750, &HubController::skin2P, &HubController::skin2E},
    {"Skin3", ItemFamily::Skin, 3, 1250, &HubController::skin3P, &HubController::skin3E},
    {"Skin4", ItemFamily::Skin, 4, 1500, &HubController::skin4P, &HubController::skin4E},
    {"Skin5", ItemFamily::Skin, 5, 1750, &HubController::skin5P, &HubController::skin5E},
    {"Skin6", ItemFamily::Skin, 6, 2000, &HubController::skin6P, &HubController::skin6E},
    {"Scythe2", ItemFamily::Scythe, 2, 1500, &HubController::scythe2P, &HubController::scythe2E},
    {"Scythe3", ItemFamily::Scythe, 3, 3000, &HubController::scythe3P, &HubController::scythe3E},
    {"Scythe4", ItemFamily::Scythe, 4, 4500, &HubController::scythe4P, &HubController::scythe4E},
    {"Scythe5", ItemFamily::Scythe, 5, 6000, &HubController::scythe5P, &HubController::scythe5E},
    {"Scythe6", ItemFamily::Scythe, 6, 7500, &HubController::scythe6P, &HubController::scythe6E},
    {"Pet2", ItemFamily::Pet, 2, 2500, &HubController::pet2P, &HubController::pet2E},
    {"Pet3", ItemFamily::Pet, 3, 5000, &HubController::pet3P, &HubController::pet3E},
    {"Pet4", ItemFamily::Pet, 4, 7500, &HubController::pet4P, &HubController::pet4E},
    {"Pet5", ItemFamily::Pet, 5, 10000, &HubController::pet5P, &HubController::pet5E},
    {"Pet6", ItemFamily::Pet, 6, 12000, &HubController::pet6P, &HubController::pet6E},
};

constexpr ItemFamily kFamilies[] = {ItemFamily::Skin, ItemFamily::Scythe, ItemFamily::Pet};

struct StoreTest : EngineTest {};

TEST_F(StoreTest, EachPricedItemNeedsItsWholePriceAndLeavesNothingOver) {
    for (const PricedItem& c : kPriced) {
        SCOPED_TRACE(c.button);
        // A new player's hub: the first item of each family equipped, nothing bought.
        HubController hub;
        hub.skin1E = hub.scythe1E = hub.pet1E = true;
        hub.Coins = c.price - 1;
        // Declared after the hub, so it is destroyed first and the store never outlives the hub it
        // points to.
        engine::Engine e;
        Store& store = e.create("EquipMenu").add<Store>();
        store.hub = &hub;
        // Gives the store its first frame before a button is pressed.
        e.frame(1.0f / 60.0f);

        ASSERT_TRUE(store.call(c.button));
        // The call returns true although the purchase is refused, so its result says nothing about
        // buying; the ownership and the purse below do.
        ASSERT_TRUE(store.call("confirm"));
        EXPECT_FALSE(Store::IsOwned(c.family, c.item));
        EXPECT_EQ(hub.Coins, c.price - 1);

        hub.Coins = c.price;
        // The item chosen before the refusal is still selected, so confirming again is enough.
        store.call("confirm");
        EXPECT_EQ(hub.Coins, 0);
        EXPECT_TRUE(Store::IsOwned(c.family, c.item));
        // Only the bought family may change. After Scythe3, scythe 3 is equipped and scythe 1 no
        // longer is, while skin 1 and pet 1 stay on.
        for (ItemFamily family : kFamilies)
            for (int n = 1; n <= Store::kItems; ++n)
                EXPECT_EQ(Store::IsEquipped(family, n), family == c.family ? n == c.item : n == 1)
                    << "item " << n << " of family " << int(family);

        // The hub is a plain local object that the engine does not step, so these frames run the
        // store alone and the flags checked next must come from it.
        for (int frame = 0; frame < 3; ++frame)
            e.frame(1.0f / 60.0f);
        EXPECT_TRUE(hub.*c.owned);
        EXPECT_TRUE(hub.*c.equipped);
    }
}

} // namespace
