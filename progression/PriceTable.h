#pragma once
// What things cost: fighters, weapons, the weapon upgrade levels and the consumable packs of
// the store, read from data/prices.json. The panels put these numbers on their price labels
// and pack tags; the buy operations read them back from there, as a player sees them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataFile;
}

inline constexpr const char* kPricesDataFile = "prices.json";

struct StorePack {
    int items = 0;
    int price = 0;
};

// One consumable's pages of packs, in the order the page buttons show them.
using PackPages = std::vector<std::vector<StorePack>>;

struct PriceTable {
    static constexpr int kFighters = 3;
    static constexpr int kWeapons = 6;

    std::vector<int> fighters;  // by fighter number; index 0 unused
    std::vector<int> weapons;   // by weapon number; index 0 unused
    // Upgrade bars start at upgrade_initial and can be bought up to upgrade_final.
    int upgrade_initial = 1;
    int upgrade_final = 5;
    // Per stat name: the price of reaching level i at index i (indexes up to upgrade_initial
    // unused), the layout the upgrade bars take as their upgrade_prices.
    std::map<std::string, std::vector<int>, std::less<>> upgrades;
    PackPages medic;
    PackPages power;
    PackPages buttkick;

    const std::vector<int>& upgradePrices(std::string_view stat) const;
};

// Reads and checks the file under the data root; throws an engine::DataError naming the
// file and every bad field.
PriceTable readPriceTable(std::string_view file = kPricesDataFile);
// The same for text in hand; `displayName` is how faults name it.
PriceTable parsePriceTable(std::string_view text, std::string displayName);
// The same for a file already parsed.
PriceTable readPriceTable(const engine::DataFile& file);
