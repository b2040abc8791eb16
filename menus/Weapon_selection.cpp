/*
 * Runs the weapon panel around two numbers: current_weapon, the one on show, and the chosen weapon
 * held by game_data. Browsing moves only the first; buying or pressing select copies it into the
 * second. Each time the panel is enabled, openingStep goes back to the chosen weapon and redraws
 * displays, name buttons and select words from it. Purchases go through the settings store, which
 * the lock badges read when they wake.
 */
#include "menus/Weapon_selection.h"

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "localization/Language_Changer.h"
#include "menus/MenuClick.h"
#include "menus/PriceLabel.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"
#include "progression/show_values.h"

namespace {
void setActive(const engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
void setSprite(const engine::ObjectRef& o, const std::string& sprite) {
    if (!o) return;
    if (auto* image = o->getComponent<engine::Image>()) image->sprite = sprite;
}
}  // namespace

// Drops any browsing: the display, the lit name and the EQUIPED word all follow the chosen number
// again. A number with no display leaves them all hidden.
void Weapon_selection::openingStep() {
    const int n = engine::SingleInstance<game_data>::instance(world()).get_ist_weapon_no();
    for (std::size_t i = 1; i < guns.size(); ++i)
        setActive(guns[i], static_cast<int>(i) == n);
    current_weapon = n;
    engine::SingleInstance<game_data>::instance(world()).set_ist_weapon_no(current_weapon);
    lightNameButton();
    markEquipped();
}

void Weapon_selection::markEquipped() {
    const int chosen = engine::SingleInstance<game_data>::instance(world()).get_ist_weapon_no();
    for (std::size_t i = 1; i < equip_words.size(); ++i) {
        Language_Changer* words = equip_words[i].get();
        if (!words) continue;
        // The word is set on hidden buttons too, but the text is refreshed only on those active in
        // the scene.
        words->word_text_is = static_cast<int>(i) == chosen ? Word_is::Equiped : Word_is::Equip;
        if (words->object().activeInHierarchy()) words->check_ur_lang();
    }
}

void Weapon_selection::onEnable() {
    refresh_all_show_values(world());
    openingStep();
}

void Weapon_selection::lightNameButton() {
    for (std::size_t i = 1; i < name_btns.size(); ++i)
        setSprite(name_btns[i],
                  static_cast<int>(i) == current_weapon ? name_red_image : name_black_image);
}

// Hides just the display of the old current_weapon, so that number must still name the one on show
// when this is called. The range checks let a number without a display pass, which then shows
// nothing.
void Weapon_selection::show(int n) {
    if (current_weapon >= 0 && current_weapon < static_cast<int>(guns.size()))
        setActive(guns[static_cast<std::size_t>(current_weapon)], false);
    current_weapon = n;
    if (n >= 0 && n < static_cast<int>(guns.size()))
        setActive(guns[static_cast<std::size_t>(n)], true);
    lightNameButton();
    playMenuClick(world());
}

void Weapon_selection::next_weapon_btn_click() {
    int next = current_weapon + 1;
    // With six weapons, 6 + 1 = 7 wraps to 1, as slot 0 is unused.
    if (next > total_weapons) next = 1;
    show(next);
}

void Weapon_selection::prev_weapon_btn_click() {
    const int old = current_weapon;
    int previous = current_weapon - 1;
    // Going back from 1 would land on the unused 0, so it wraps to total_weapons; from 0 the
    // result is -1 and wraps as well.
    if (old == 1 || previous < 0) previous = total_weapons;
    show(previous);
}

void Weapon_selection::weapon_btn_click(int i) {
    show(i);
}

void Weapon_selection::buy_weapon(const engine::Arg& coins_req) {
    const std::optional<int> price = priceOnLabel(coins_req);
    // Without a price from the label nothing is sold, and no click is played either.
    if (!price) return;
    engine::SettingsStore& store = engine::settings(world());
    const int coins = store.getInt(StoredKeys::total_coins, 0);
    if (coins >= *price) {
        // Stored before the displays are hidden and shown again, because a badge reads this key
        // only when it is enabled.
        store.setInt(StoredKeys::weapons_unlocked(current_weapon), 1);
        store.setInt(StoredKeys::current_weapon, current_weapon);
        // Must come before openingStep, which reads the number back; otherwise the panel would
        // jump to the previously chosen weapon.
        engine::SingleInstance<game_data>::instance(world()).set_ist_weapon_no(current_weapon);
        // Hiding and showing again wakes the bought weapon's badge: its buy control turns
        // into its select control.
        for (std::size_t i = 1; i < guns.size(); ++i)
            setActive(guns[i], false);
        openingStep();
        // Having exactly the price is enough: 300 coins at a price of 300 leave 0. The totals are
        // refreshed after this write so that they show the new balance.
        store.setInt(StoredKeys::total_coins, coins - *price);
        refresh_all_show_values(world());
    } else {
        setActive(not_enough_coinobj, true);
    }
    playMenuClick(world());
}

void Weapon_selection::next_pressed(const engine::Arg& button) {
    if (std::shared_ptr<engine::SceneObject> pressed = button.asObject()) {
        if (auto* image = pressed->getComponent<engine::Image>()) image->sprite = name_red_image;
    }
    // Only here does browsing become a choice without a purchase; markEquipped then reads it back
    // to move the EQUIPED word.
    engine::SingleInstance<game_data>::instance(world()).set_ist_weapon_no(current_weapon);
    markEquipped();
    playMenuClick(world());
}

void Weapon_selection::back_pressed() {
    object().setActive(false);
    playMenuClick(world());
}

void Weapon_selection::show_total_coins() {
    refresh_all_show_values(world());
}

void Weapon_selection::bindOperations(engine::Operations<Weapon_selection>& ops) {
    ops.bind<&Weapon_selection::next_weapon_btn_click>(Op::next_weapon_btn_click);
    ops.bind<&Weapon_selection::prev_weapon_btn_click>(Op::prev_weapon_btn_click);
    ops.bind<&Weapon_selection::weapon_btn_click>(Op::weapon_btn_click);
    ops.bind<&Weapon_selection::buy_weapon>(Op::buy_weapon);
    ops.bind<&Weapon_selection::next_pressed>(Op::next_pressed);
    ops.bind<&Weapon_selection::back_pressed>(Op::back_pressed);
    ops.bind<&Weapon_selection::show_total_coins>(Op::show_total_coins);
    ops.field<&Weapon_selection::current_weapon>("current_weapon");
}
