/*
 * Compares the fighter roster with the price table by count and throws a DataError when fighters
 * would be left without a price.
 */
#include "game/shop/ShopPrices.h"

#include <string>

#include "engine/resources/DataError.h"
#include "engine/resources/DataRoot.h"
#include "game/fighters/FighterDataReader.h"
#include "game/rigs/WeaponModels.h"

// The weapon cards show one price per weapon model, numbered alike.
static_assert(PriceTable::kWeapons == kWeaponCount);

void checkFightersPriced(const PriceTable& prices, const FighterRoster& roster) {
    // Slot 0 is not counted as a fighter's price, so 6 entries price 5 fighters: a roster of 5
    // passes, one of 6 throws. Spare prices pass. The empty check keeps size() - 1 from wrapping
    // round to a huge count.
    const std::size_t priced = prices.fighters.empty() ? 0 : prices.fighters.size() - 1;
    if (roster.fighters.size() <= priced) return;
    throw engine::DataError(engine::DataRoot::displayName(kPricesDataFile), "fighters",
                            "prices " + std::to_string(priced) + " fighters, but " +
                                engine::DataRoot::displayName(kFightersDataFile) + " lists " +
                                std::to_string(roster.fighters.size()));
}

void checkShopDataFiles() {
    checkFightersPriced(readPriceTable(),
                        readFighterRoster(kFightersDataFile, gameFighterNameChecks()));
}
