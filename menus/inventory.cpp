/*
 * Shows one stored weapon stat as a bar with the price of its next level, and sells that level for
 * coins. The stored level is the source for the display: awake seeds it, while onEnable and each
 * purchase run fill, which redraws the bar and remembers the level to sell next. The price is read
 * back from the label, so fill must run before a press.
 */
#include "menus/inventory.h"

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "menus/MenuClick.h"
#include "menus/PriceLabel.h"
#include "menus/UpgradeLevels.h"
#include "menus/Weapon_selection.h"
#include "progression/StoredKeys.h"

std::string inventory::key() const {
    return StoredKeys::weapon_stat(weapon_number, inventory_name);
}

void inventory::awake() {
    engine::SettingsStore& store = engine::settings(world());
    // Only a missing key is seeded, so a level already bought is kept.
    if (!store.hasKey(key())) store.setInt(key(), initial_value);
}

void inventory::onEnable() {
    fill();
}

void inventory::fill() {
    const int level = engine::settings(world()).getInt(key());
    // Level 3 fills 3 * 0.2 = 0.6 of the bar.
    if (bar_image) bar_image->fillAmount = static_cast<float>(level) * kFillPerLevel;
    next_invent_no =
        showNextUpgrade(level, final_value, upgrade_prices, upgrade_btn, upgrade_price_text.get());
}

namespace {
engine::SceneObject* findNamed(engine::Transform& t, std::string_view name) {
    for (engine::Transform* c : t.children()) {
        if (c->object().name() == name) return &c->object();
        if (engine::SceneObject* found = findNamed(*c, name)) return found;
    }
    return nullptr;
}
}  // namespace

engine::SceneObject* inventory::weaponPanel() const {
    // Right under the root, or deeper where a menu nests its panels.
    return findNamed(*transform().root(), kWeaponPanelName);
}

void inventory::upgrade_pressed() {
    const std::optional<int> price = priceOnLabel(upgrade_price_text.get());
    if (!price) return;
    engine::SettingsStore& store = engine::settings(world());
    const int coins = store.getInt(StoredKeys::total_coins, 0);
    if (coins >= *price) {
        // Must come before fill, which replaces next_invent_no with the level after this one.
        store.setInt(key(), next_invent_no);
        fill();
        store.setInt(StoredKeys::total_coins, coins - *price);
        // Told last, once the reduced total is stored.
        if (engine::SceneObject* panel = weaponPanel())
            panel->sendMessage(Weapon_selection::Op::show_total_coins);
    } else if (not_enough_coinobj) {
        not_enough_coinobj->setActive(true);
    }
    playMenuClick(world());
}

void inventory::bindOperations(engine::Operations<inventory>& ops) {
    ops.bind<&inventory::upgrade_pressed>(Op::upgrade_pressed);
    ops.field<&inventory::next_invent_no>("next_invent_no");
}
