/*
 * Checks chooseItem, which picks at most one act from a snapshot of coins, stock and prices. Each
 * row takes a fresh stocked() view, for which the answer is None, and changes only the fields that
 * should tip it. Rows that change several fields settle which need goes first: mending a low
 * fighter before stocking up on power.
 */
#include <gtest/gtest.h>

#include "autoplay/ItemChoice.h"

namespace {

// A fighter in shape with coins for every pack, a power kill and a medic kit held, the power
// strike still to show.
ItemView stocked() {
    ItemView v;
    v.coins = 100;
    v.powerKills = 1;
    v.medicKits = 1;
    v.powerPrice = 20;
    v.medicPrice = 10;
    return v;
}

struct ItemCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*set)(ItemView&);
    ItemAct act;
};

TEST(ItemChoice, MendsALowFighterAndBuysOnlyWhatItLacksAndPaysFor) {
    const ItemCase cases[] = {
        {"stocked and in shape: nothing", [](ItemView&) {}, ItemAct::None},
        {"no power kill: the cheapest pack", [](ItemView& v) { v.powerKills = 0; },
         ItemAct::BuyPower},
        {"the coins pay for it exactly", [](ItemView& v) { v.powerKills = 0, v.coins = 20; },
         ItemAct::BuyPower},
        {"one coin short: nothing", [](ItemView& v) { v.powerKills = 0, v.coins = 19; },
         ItemAct::None},
        {"the power strike shown in this level: no more needed",
         [](ItemView& v) { v.powerKills = 0, v.powerStrikeShown = true; }, ItemAct::None},
        {"not for sale (or turned down in this level)",
         [](ItemView& v) { v.powerKills = 0, v.powerPrice = -1; }, ItemAct::None},
        {"low on hit points with a kit: it mends", [](ItemView& v) { v.fighterLow = true; },
         ItemAct::UseMedic},
        {"low without a kit: a medic pack before a power pack",
         [](ItemView& v) { v.fighterLow = true, v.medicKits = 0, v.powerKills = 0; },
         ItemAct::BuyMedic},
        {"low without a kit or the coins for one: the power pack it pays for still",
         [](ItemView& v) {
             v.fighterLow = true, v.medicKits = 0, v.powerKills = 0;
             // 25 coins fall short of the medic pack at 30 but cover the power pack at 20, so the
             // need that can be paid for is met.
             v.medicPrice = 30, v.coins = 25;
         },
         ItemAct::BuyPower},
        {"in shape, no kit held: none bought", [](ItemView& v) { v.medicKits = 0; }, ItemAct::None},
    };
    for (const ItemCase& c : cases) {
        ItemView v = stocked();
        c.set(v);
        EXPECT_EQ(chooseItem(v), c.act) << c.name;
    }
}

}  // namespace
