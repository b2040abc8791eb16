/*
 * Checks how the price file is turned into a PriceTable and how a bad file is refused. One good
 * JSON text serves as the base; the refusal test swaps a single piece of it for each case and
 * expects a DataError that names the file and the field. The last test reads the game's own price
 * file through readPriceTable.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/DataError.h"
#include "progression/PriceTable.h"

namespace {

// The cases below look up pieces of this text by exact match, so a change of spacing or order here
// must be made there too.
const char* kGood = R"({
  "fighters": [{"number": 1, "price": 0}, {"number": 2, "price": 100}, {"number": 3, "price": 300}],
  "weapons": [{"number": 1, "price": 0}, {"number": 2, "price": 40}, {"number": 3, "price": 90},
              {"number": 4, "price": 150}, {"number": 5, "price": 220}, {"number": 6, "price": 320}],
  "upgrades": {"initial": 1, "final": 3, "prices": {"damage": [20, 35]}},
  "packs": {"medic": [[{"items": 2, "price": 10}], [{"items": 5, "price": 22}]],
            "power": [[{"items": 1, "price": 20}]],
            "buttkick": [[{"items": 3, "price": 10}, {"items": 8, "price": 24}]]}
})";

// Replaces only the first match. If the piece is not found, the check reports it and replace()
// then throws std::out_of_range.
std::string with(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(PriceTable, ReadsPricesByNumberUpgradePricesByLevelAndPackPages) {
    const PriceTable t = parsePriceTable(kGood, "prices.json");
    // The index is the fighter's number, so slot 0 is a filler: fighter 2 costs 100 at index 2.
    EXPECT_EQ(t.fighters, (std::vector<int>{0, 0, 100, 300}));
    EXPECT_EQ(t.weapons[6], 320);
    // Indexed by the level reached. Levels start at 1, so slots 0 and 1 cost nothing, 20 buys
    // level 2 and 35 buys level 3.
    EXPECT_EQ(t.upgradePrices("damage"), (std::vector<int>{0, 0, 20, 35}));
    EXPECT_TRUE(t.upgradePrices("speed").empty());
    ASSERT_EQ(t.medic.size(), 2u);
    EXPECT_EQ(t.medic[1][0].items, 5);
    EXPECT_EQ(t.buttkick[0][1].price, 24);
}

TEST(PriceTable, RefusesABadFileNamingTheField) {
    struct Case {
        std::string text;
        const char* field;
    };
    const std::string good = kGood;
    // Field names count list entries from 0, so fighter number 2 is fighters[1]. Going from level
    // 1 to 3 takes two upgrade prices, which is why [20] alone is refused.
    const Case cases[] = {
        {with(good, R"("price": 100)", R"("price": "cheap")"), "fighters[1].price"},
        {with(good, R"("price": 300)", R"("price": -1)"), "fighters[2].price"},
        {with(good, R"({"number": 3, "price": 90},)", ""), "weapons"},
        {with(good, R"("number": 2, "price": 40)", R"("number": 4, "price": 40)"),
         "weapons[1].number"},
        {with(good, "[20, 35]", "[20]"), "upgrades.prices.damage"},
        {with(good, "[20, 35]", "[20, 0]"), "upgrades.prices.damage[1]"},
        {with(good, R"("final": 3)", R"("final": 1)"), "upgrades.final"},
        {with(good, R"({"items": 1, "price": 20})", R"({"items": 0, "price": 20})"),
         "packs.power[0][0].items"},
        {with(good, R"("power": [[{"items": 1, "price": 20}]],)", ""), "packs.power"},
        {with(good, R"("buttkick")", R"("butkick")"), "packs.butkick"},
    };
    for (const Case& c : cases) {
        try {
            parsePriceTable(c.text, "prices.json");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << "accepted a file with a bad " << c.field;
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.file, "prices.json");
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos)
                << c.field << " not named in: " << e.what();
        }
    }
}

TEST(PriceTable, TheShippedFileReads) {
    const PriceTable t = readPriceTable();
    // Three fighters and six weapons, each list with its unused slot 0.
    EXPECT_EQ(t.fighters.size(), 4u);
    EXPECT_EQ(t.weapons.size(), 7u);
    EXPECT_FALSE(t.medic.empty());
}

}  // namespace
