/*
 * Runs the fighter panel around current_character, the fighter on show, and the chosen number held
 * by game_data. Cycling and direct picks both end in character_btn_click, which changes only what
 * is shown. Buying or pressing select copies the shown number into game_data, and select also
 * moves on to the level panel. Enabling the panel starts again from the chosen fighter.
 */
#include "menus/character_selection.h"

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "menus/MenuClick.h"
#include "menus/PriceLabel.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"
#include "progression/show_values.h"

namespace {
void setActive(const engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void character_selection::hideAll() {
    for (std::size_t i = 1; i < guns.size(); ++i)
        setActive(guns[i], false);
}

void character_selection::showOnly(int n) {
    // Sets every display in one pass: n = 2 turns slot 2 on and the others off, and an n without a
    // slot turns all off.
    for (std::size_t i = 1; i < guns.size(); ++i)
        setActive(guns[i], static_cast<int>(i) == n);
}

void character_selection::openingSteps() {
    // Everything goes off first so that the chosen display is really enabled anew; showOnly alone
    // would leave an already active one untouched and its badge asleep.
    hideAll();
    const int n = engine::SingleInstance<game_data>::instance(world()).get_ist_character_no();
    showOnly(n);
    current_character = n;
}

void character_selection::onEnable() {
    refresh_all_show_values(world());
    openingSteps();
    engine::SingleInstance<game_data>::instance(world()).set_ist_character_no(current_character);
}

void character_selection::Next_CharacterBtn_Clicked() {
    int next = current_character + 1;
    // With three fighters, 3 + 1 = 4 wraps to 1, skipping the unused slot 0.
    if (next > total_characters) next = 1;
    character_btn_click(next);
}

void character_selection::Prev_CharacterBtn_Clicked() {
    const int old = current_character;
    int previous = current_character - 1;
    // From 1 the step back wraps to total_characters instead of stopping at the unused 0.
    if (old == 1 || previous < 0) previous = total_characters;
    character_btn_click(previous);
}

void character_selection::character_btn_click(int i) {
    // Only the previous display is hidden, found through current_character, so this runs before
    // that number changes.
    if (current_character >= 0 && current_character < static_cast<int>(guns.size()))
        setActive(guns[static_cast<std::size_t>(current_character)], false);
    current_character = i;
    if (i >= 0 && i < static_cast<int>(guns.size()))
        setActive(guns[static_cast<std::size_t>(i)], true);
    playMenuClick(world());
}

void character_selection::buy_character(const engine::Arg& coins_req) {
    const std::optional<int> price = priceOnLabel(coins_req);
    // No price from the label means no sale, no notice and no click.
    if (!price) return;
    engine::SettingsStore& store = engine::settings(world());
    const int coins = store.getInt(StoredKeys::total_coins, 0);
    if (coins >= *price) {
        // The key has to be stored before openingSteps wakes the badge that reads it.
        store.setInt(StoredKeys::characters_unlocked(current_character), 1);
        // openingSteps takes its fighter from game_data, so without this step the panel would
        // return to the earlier choice after the purchase.
        engine::SingleInstance<game_data>::instance(world()).set_ist_character_no(
            current_character);
        // Hiding and showing again wakes the bought fighter's badge: its buy control turns
        // into its select control.
        openingSteps();
        // Uses the balance read before the sale: 500 coins at a price of 200 store 300. The
        // refresh follows so the totals show it.
        store.setInt(StoredKeys::total_coins, coins - *price);
        refresh_all_show_values(world());
    } else {
        setActive(not_enough_coinobj, true);
    }
    playMenuClick(world());
}

void character_selection::next_pressed(const engine::Arg&) {
    // The displays are switched off one by one as well as the panel, so none stays active when
    // level selection opens.
    hideAll();
    engine::SingleInstance<game_data>::instance(world()).set_ist_character_no(current_character);
    setActive(level_sel_panel, true);
    object().setActive(false);
    playMenuClick(world());
}

void character_selection::back_pressed() {
    object().setActive(false);
    setActive(MainMenu_Panel, true);
    playMenuClick(world());
}

void character_selection::show_total_coins() {
    refresh_all_show_values(world());
}

// Brings back the fighter being browsed, not the chosen one, and leaves the choice alone.
void character_selection::activate_character() {
    showOnly(current_character);
}

void character_selection::bindOperations(engine::Operations<character_selection>& ops) {
    ops.bind<&character_selection::Next_CharacterBtn_Clicked>(Op::Next_CharacterBtn_Clicked);
    ops.bind<&character_selection::Prev_CharacterBtn_Clicked>(Op::Prev_CharacterBtn_Clicked);
    ops.bind<&character_selection::character_btn_click>(Op::character_btn_click);
    ops.bind<&character_selection::buy_character>(Op::buy_character);
    ops.bind<&character_selection::next_pressed>(Op::next_pressed);
    ops.bind<&character_selection::back_pressed>(Op::back_pressed);
    ops.bind<&character_selection::show_total_coins>(Op::show_total_coins);
    ops.bind<&character_selection::activate_character>(Op::activate_character);
    ops.field<&character_selection::current_character>("current_character");
}
