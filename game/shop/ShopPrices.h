#pragma once
// The price table checked against what the shop sells: every fighter of data/fighters.json
// needs its price in data/prices.json, or fighter selection would read a price that is not
// there.
#include "progression/PriceTable.h"

struct FighterRoster;

// Throws an engine::DataError naming the price file when a fighter of the roster has no price.
void checkFightersPriced(const PriceTable& prices, const FighterRoster& roster);
// Reads the shipped price table and fighter roster and checks them together, as the game does
// at start-up: a fault throws an engine::DataError, and the game does not start.
void checkShopDataFiles();
