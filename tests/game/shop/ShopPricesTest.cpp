// The price table against the fighters it must price: a roster with a fighter the table does
// not price is refused by name, one within the table passes.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/DataError.h"
#include "game/fighters/FighterData.h"
#include "game/shop/ShopPrices.h"
#include "progression/PriceTable.h"

namespace {

FighterRoster rosterOf(int fighters) {
    FighterRoster roster;
    for (int n = 1; n <= fighters; ++n) {
        FighterData f;
        f.number = n;
        roster.fighters.push_back(f);
    }
    return roster;
}

}  // namespace

TEST(ShopPrices, EveryFighterOfTheRosterNeedsItsPrice) {
    const PriceTable prices = readPriceTable();
    ASSERT_EQ(prices.fighters.size(), PriceTable::kFighters + 1u);
    EXPECT_NO_THROW(checkFightersPriced(prices, rosterOf(PriceTable::kFighters)));
    EXPECT_NO_THROW(checkFightersPriced(prices, rosterOf(1)));
    try {
        checkFightersPriced(prices, rosterOf(PriceTable::kFighters + 1));
        FAIL() << "a fighter without a price passed";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.file, "data/prices.json");
        EXPECT_EQ(e.field, "fighters");
        EXPECT_EQ(e.message, "prices 3 fighters, but data/fighters.json lists 4");
    }
}

TEST(ShopPrices, TheShippedFilesAgree) {
    EXPECT_NO_THROW(checkShopDataFiles());
}
