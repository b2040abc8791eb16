/*
 * Picks one item action from a snapshot, putting mending before stocking power kills.
 */
#include "autoplay/ItemChoice.h"

namespace {
bool affordable(int price, int coins) {
    // A price of -1 fails; one equal to the coins passes.
    return price >= 0 && price <= coins;
}
}  // namespace

ItemAct chooseItem(const ItemView& v) {
    if (v.fighterLow) {
        if (v.medicKits > 0) return ItemAct::UseMedic;
        if (affordable(v.medicPrice, v.coins)) return ItemAct::BuyMedic;
    }
    if (v.powerKills < 1 && !v.powerStrikeShown && affordable(v.powerPrice, v.coins))
        return ItemAct::BuyPower;
    return ItemAct::None;
}
