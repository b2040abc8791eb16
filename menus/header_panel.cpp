/*
 * Shows the stored rank and its progress bar on each enable, and again in start once first-launch
 * values exist.
 */
#include "menus/header_panel.h"

#include <string>

#include "engine/storage/Settings.h"
#include "engine/text/ShownNumbers.h"
#include "progression/StoredKeys.h"

void header_panel::start() {
    engine::SettingsStore& store = engine::settings(world());
    // The rank key stands for all three values: once it exists, none of them is reset.
    if (!store.hasKey(StoredKeys::current_rank)) {
        store.setInt(StoredKeys::current_rank, 1);
        store.setFloat(StoredKeys::percentage, 0.25f);
        store.setInt(StoredKeys::rank_value, 0);
    }
    show();
}

void header_panel::onEnable() {
    show();
}

void header_panel::show() {
    const engine::SettingsStore& store = engine::settings(world());
    if (player_rank)
        player_rank->text = engine::shownNumber(world(), store.getInt(StoredKeys::current_rank));
    if (rank_bar) rank_bar->fillAmount = store.getFloat(StoredKeys::percentage);
}
