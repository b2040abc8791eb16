#pragma once
// What the built-in player does next with the level's consumables, from what a player sees:
// the coins, the items held, the prices on the store's packs and the fighter's health bar. A
// fighter low on hit points mends with a medic kit, and buys the cheapest pack of them first
// when it holds none; a level whose power strike is still to be shown gets the cheapest pack
// of power kills when none is held. Nothing is bought that the coins do not pay for.
struct ItemView {
    int coins = 0;
    int powerKills = 0;
    int medicKits = 0;
    int powerPrice = -1;  // of the cheapest pack; -1: not for sale (or refused this level)
    int medicPrice = -1;
    bool powerStrikeShown = false;  // landed in this level
    bool fighterLow = false;        // low enough on hit points to mend
};

enum class ItemAct { None, UseMedic, BuyMedic, BuyPower };

ItemAct chooseItem(const ItemView& view);
