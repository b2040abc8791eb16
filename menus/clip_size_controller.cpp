/*
 * Gives a weapon's clip level a starting value, then draws pips and the next price from the stored
 * level on each enable.
 */
#include "menus/clip_size_controller.h"

#include "engine/storage/Settings.h"
#include "menus/UpgradeLevels.h"
#include "progression/StoredKeys.h"

void clip_size_controller::awake() {
    engine::SettingsStore& store = engine::settings(world());
    const std::string key = StoredKeys::weapon_clipsize(weapon_number);
    // Written only when missing, so bought levels survive.
    if (!store.hasKey(key)) store.setInt(key, initial_value);
}

void clip_size_controller::onEnable() {
    const int level = engine::settings(world()).getInt(StoredKeys::weapon_clipsize(weapon_number));
    // Slots count from 0: level 1 lights slots 0 and 1.
    for (std::size_t i = 0; i < blips.size(); ++i)
        if (blips[i]) blips[i]->setActive(static_cast<int>(i) <= level);
    showNextUpgrade(level, final_value, upgrade_prices, upgrade_btn, upgrade_price_text.get());
}
