/*
 * Maps an upgrade level and its price list to the state of one buy button and price label, keeping
 * no state itself.
 */
#include "menus/UpgradeLevels.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/text/ShownNumbers.h"
#include "engine/ui/Label.h"

int showNextUpgrade(int level, int finalLevel, const std::vector<int>& prices,
                    const engine::ObjectRef& button, engine::Label* priceText) {
    const bool more = level < finalLevel;
    const std::size_t next = static_cast<std::size_t>(level + 1);
    // `prices` is indexed by the level being bought: level 1 with {0, 100, 200} shows prices[2],
    // 200.
    const bool priced = more && level + 1 >= 0 && next < prices.size();
    if (more && !priced)
        engine::Log::warning("upgrade: no price for level " + std::to_string(level + 1));
    if (button) button->setActive(priced);
    if (priceText)
        priceText->text = priced ? engine::shownNumber(priceText->world(), prices[next]) : "";
    return more ? level + 1 : level;
}
