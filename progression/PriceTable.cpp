/*
 * Turns the price file into a PriceTable in one pass that gathers faults as it goes. The text and
 * file-name overloads both end in readPriceTable(DataFile), which lets the helpers fill the lists,
 * each reporting a fault and carrying on with what can still be read. The closing check() then
 * throws if faults were kept, so a partly filled table does not reach the caller.
 */
#include "progression/PriceTable.h"

#include "engine/resources/DataReader.h"

namespace {

using engine::DataNode;

constexpr int kMaxPrice = 1000000;
constexpr int kMaxPackItems = 1000;
constexpr int kMaxLevel = 20;

// A list of items numbered 1..count in order, each with its price.
std::vector<int> numberedPrices(const DataNode& root, std::string_view key, int count) {
    // One slot more than `count` lets an item's number be its index: 3 fighters give 4 entries,
    // with index 0 left at zero. The early returns hand back this full-sized list of zeros.
    std::vector<int> prices(static_cast<std::size_t>(count) + 1, 0);
    std::optional<DataNode> list = root.find(key);
    if (!list) {
        root.report(root.errorAt(key, "is missing"));
        return prices;
    }
    // The exact length matters beyond the fault message: the loop below writes at `expected`,
    // which stays within `prices` only while there are `count` items.
    if (!list->isArray() || static_cast<int>(list->size()) != count) {
        root.report(root.errorAt(key, "must be a list of " + std::to_string(count) + " entries"));
        return prices;
    }
    int expected = 1;
    for (const DataNode& item : list->items()) {
        item.checkKnownFields({"number", "price"});
        int number = 0;
        if (item.read("number", number) && number != expected)
            item.report(item.errorAt("number", "must be " + std::to_string(expected) +
                                                   " (numbers count from 1, in order)"));
        // Stored by position, not by the number read, so a wrong number in the data cannot index
        // outside the list.
        item.read("price", prices[static_cast<std::size_t>(expected)], 0, kMaxPrice);
        ++expected;
    }
    return prices;
}

PackPages packPages(const DataNode& packs, std::string_view key) {
    PackPages pages;
    std::optional<DataNode> list = packs.find(key);
    if (!list || !list->isArray() || list->size() == 0) {
        packs.report(packs.errorAt(key, "must be a list of pages (lists of packs)"));
        return pages;
    }
    for (const DataNode& page : list->items()) {
        if (!page.isArray() || page.size() == 0) {
            page.report(page.error("must be a list of packs, got " + page.kind()));
            // A bad page is left out, which would shift later pages down by one; the fault just
            // kept makes check() refuse the table before that shows.
            continue;
        }
        std::vector<StorePack>& out = pages.emplace_back();
        for (const DataNode& pack : page.items()) {
            pack.checkKnownFields({"items", "price"});
            StorePack p;
            pack.read("items", p.items, 1, kMaxPackItems);
            pack.read("price", p.price, 1, kMaxPrice);
            out.push_back(p);
        }
    }
    return pages;
}

void readUpgrades(const DataNode& root, PriceTable& t) {
    std::optional<DataNode> up = root.find("upgrades");
    if (!up || !up->isObject()) {
        root.report(root.errorAt("upgrades", "must be an object"));
        return;
    }
    bool levelsOk = up->read("initial", t.upgrade_initial, 0, kMaxLevel);
    // The read stands left of &&, so "final" is still read and checked when "initial" has failed.
    // Swapping the operands would hide its fault.
    levelsOk = up->read("final", t.upgrade_final, 1, kMaxLevel) && levelsOk;
    if (levelsOk && t.upgrade_final <= t.upgrade_initial) {
        up->report(up->errorAt("final", "must be above initial"));
        levelsOk = false;
    }
    std::optional<DataNode> prices = up->find("prices");
    if (!prices || !prices->isObject() || prices->size() == 0) {
        up->report(up->errorAt("prices", "must name each stat with its list of prices"));
        return;
    }
    // Levels 1 to 5 give 4 steps, the prices of levels 2 to 5. If final is below initial the cast
    // wraps to a huge number, but levelsOk is then false and the loop stops before using it.
    const std::size_t steps = static_cast<std::size_t>(t.upgrade_final - t.upgrade_initial);
    for (const auto& [stat, list] : prices->fields()) {
        if (!levelsOk) break;
        if (!list.isArray() || list.size() != steps) {
            list.report(list.error(
                "must list " + std::to_string(steps) + " prices, one per level from " +
                std::to_string(t.upgrade_initial + 1) + " to " + std::to_string(t.upgrade_final)));
            continue;
        }
        // Indexed by level: with levels 1 to 5 this has 6 entries, where 0 and 1 stay zero and the
        // four prices land at 2 to 5.
        std::vector<int> byLevel(static_cast<std::size_t>(t.upgrade_final) + 1, 0);
        int level = t.upgrade_initial + 1;
        for (const DataNode& price : list.items()) {
            // asInRange() throws, so the fault is caught here and kept; the level still advances
            // and the remaining prices are checked at their own places.
            try {
                byLevel[static_cast<std::size_t>(level)] = price.asInRange(1, kMaxPrice);
            } catch (const engine::DataError& e) {
                price.report(e);
            }
            ++level;
        }
        t.upgrades.emplace(stat, std::move(byLevel));
    }
}

}  // namespace

PriceTable readPriceTable(const engine::DataFile& file) {
    PriceTable t;
    const DataNode root = file.root();
    // Thrown at once rather than kept, since no section can be looked up in a root that is not an
    // object.
    if (!root.isObject()) throw root.error("must be an object, got " + root.kind());
    root.checkKnownFields({"fighters", "weapons", "upgrades", "packs"});
    t.fighters = numberedPrices(root, "fighters", PriceTable::kFighters);
    t.weapons = numberedPrices(root, "weapons", PriceTable::kWeapons);
    readUpgrades(root, t);
    std::optional<DataNode> packs = root.find("packs");
    if (!packs || !packs->isObject()) {
        root.report(root.errorAt("packs", "must be an object"));
    } else {
        packs->checkKnownFields({"medic", "power", "buttkick"});
        t.medic = packPages(*packs, "medic");
        t.power = packPages(*packs, "power");
        t.buttkick = packPages(*packs, "buttkick");
    }
    file.check();
    return t;
}

// An unknown stat gives a shared empty list, so the returned reference is valid either way. For a
// known stat it points into this table and must not outlive it. The map's std::less<> allows the
// search by string_view without building a string.
const std::vector<int>& PriceTable::upgradePrices(std::string_view stat) const {
    static const std::vector<int> none;
    auto it = upgrades.find(stat);
    return it == upgrades.end() ? none : it->second;
}

PriceTable readPriceTable(std::string_view file) {
    return readPriceTable(engine::DataReader::open(file));
}

PriceTable parsePriceTable(std::string_view text, std::string displayName) {
    return readPriceTable(engine::DataReader::parse(text, std::move(displayName)));
}
