/*
 * Sells item packs against the stored coin count and manages the tabs and pages that show them.
 * The settings store holds the real counts, and the total_ fields are copies that
 * get_count_of_items reloads at start, on each opening and after a purchase. The three buy
 * operations share one routine, differing only in the key and counter they pass. Inside a level,
 * start and onEnable stop time and onDisable sets it running again.
 */
#include "menus/store_selection.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "level/store_item_controller.h"
#include "menus/MenuClick.h"
#include "menus/purchase_meta.h"
#include "progression/StoredKeys.h"
#include "progression/show_values.h"

namespace {
void showPages(const std::vector<engine::ObjectRef>& pages, bool on) {
    for (const engine::ObjectRef& p : pages)
        if (p) p->setActive(on);
}
}  // namespace

void store_selection::start() {
    is_game_play = world().findWithTag("Player") != nullptr;
    get_count_of_items();
    if (is_game_play) world().time().timeScale = 0.0f;
}

void store_selection::onEnable() {
    // The very first opening in a level pauses from the first frame, once the level is known.
    if (is_game_play) world().time().timeScale = 0.0f;
    get_count_of_items();
    // Every opening starts on the medic tab, with only its tab button lit.
    for (int tab = 0; tab < static_cast<int>(Panels.size()); ++tab)
        setTabSprite(tab, tab == kMedicTab ? Selected_Sprite : Normal_Sprite);
    previous_num = kMedicTab;
}

void store_selection::onDisable() {
    world().time().timeScale = 1.0f;
}

// Overwrites the cached totals from storage, so a change must be stored before this is called or
// it is lost. The level's own stock is recalculated only when is_game_play is set and a tagged
// holder is found.
void store_selection::get_count_of_items() {
    const engine::SettingsStore& store = engine::settings(world());
    total_coins = store.getInt(StoredKeys::total_coins);
    total_medi_pack = store.getInt(StoredKeys::Player_Medic);
    total_power_pack = store.getInt(StoredKeys::Intant_Power_Kill);
    total_Butt_Kicks = store.getInt(StoredKeys::Butt_Kicks);
    refresh_all_show_values(world());
    if (!is_game_play) return;
    if (engine::SceneObject* holder = world().findWithTag(store_item_controller::kTag)) {
        if (auto* stock = holder->getComponent<store_item_controller>())
            stock->calculate_variable_values();
    }
}

// key and count must describe the same item, because the raised count is stored under that key.
// With 100 coins, a price of 30, 5 items in the pack and 2 owned, the store ends with 70 coins and
// 7 items.
void store_selection::buy(const engine::Arg& button, std::string_view key, int& count) {
    std::shared_ptr<engine::SceneObject> pressed = button.asObject();
    purchase_meta* meta = pressed ? pressed->getComponent<purchase_meta>() : nullptr;
    // Without a price tag there is neither a price nor an item count, so nothing is sold.
    if (!meta) {
        engine::Log::warning("store: the pack button has no price tag");
        return;
    }
    // Having exactly the price is enough; only a smaller balance opens the notice, and then no
    // count changes.
    if (total_coins < meta->price) {
        if (nec_panel) nec_panel->setActive(true);
    } else {
        engine::SettingsStore& store = engine::settings(world());
        // Coins first: a purchase cut short never hands out the items for nothing.
        total_coins -= meta->price;
        store.setInt(StoredKeys::total_coins, total_coins);
        count += meta->number_of_items;
        store.setInt(key, count);
        // Comes after both writes, since it reads the totals back from storage and refreshes the
        // labels from there.
        get_count_of_items();
    }
    playMenuClick(world());
}

void store_selection::buy_medic_pack(const engine::Arg& button) {
    buy(button, StoredKeys::Player_Medic, total_medi_pack);
}

void store_selection::buy_power_pack(const engine::Arg& button) {
    buy(button, StoredKeys::Intant_Power_Kill, total_power_pack);
}

void store_selection::buy_Butt_Kick(const engine::Arg& button) {
    buy(button, StoredKeys::Butt_Kicks, total_Butt_Kicks);
}

// Tab numbers index Panels directly, so tab 3 needs at least four entries. Numbers out of range,
// empty references and buttons without an image are skipped.
void store_selection::setTabSprite(int tab, const std::string& sprite) {
    if (tab < 0 || tab >= static_cast<int>(Panels.size())) return;
    if (const engine::ObjectRef& b = Panels[static_cast<std::size_t>(tab)]) {
        if (auto* image = b->getComponent<engine::Image>()) image->sprite = sprite;
    }
}

void store_selection::hideAllPages() {
    showPages(medic_panels, false);
    showPages(power_panels, false);
    showPages(Butt_Kick_Panels, false);
}

void store_selection::button_item_clicked(int no) {
    // previous_num is -1 until onEnable has lit a tab. The old tab is dimmed before the new one is
    // lit, so clicking the current tab again leaves it lit.
    if (previous_num >= 0) {
        setTabSprite(previous_num, Normal_Sprite);
        previous_num = no;
        setTabSprite(no, Selected_Sprite);
    }
    // Hiding every page first means a number that matches no tab leaves the store without a
    // visible page.
    hideAllPages();
    if (no == kButtKickTab) showPages(Butt_Kick_Panels, true);
    if (no == kPowerTab) showPages(power_panels, true);
    if (no == kMedicTab) showPages(medic_panels, true);
    playMenuClick(world());
}

// Shows a single page of the power tab, counted from 0. The medic and power pages are hidden
// first, so an index out of range leaves both groups hidden.
void store_selection::open_power(int no) {
    playMenuClick(world());
    showPages(power_panels, false);
    showPages(medic_panels, false);
    if (no >= 0 && no < static_cast<int>(power_panels.size()) && power_panels[no])
        power_panels[static_cast<std::size_t>(no)]->setActive(true);
}

// Works like open_power, but picks its page from medic_panels.
void store_selection::open_medic(int no) {
    playMenuClick(world());
    showPages(power_panels, false);
    showPages(medic_panels, false);
    if (no >= 0 && no < static_cast<int>(medic_panels.size()) && medic_panels[no])
        medic_panels[static_cast<std::size_t>(no)]->setActive(true);
}

void store_selection::back_pressed() {
    object().setActive(false);
    playMenuClick(world());
}

void store_selection::bindOperations(engine::Operations<store_selection>& ops) {
    ops.bind<&store_selection::buy_medic_pack>(Op::buy_medic_pack);
    ops.bind<&store_selection::buy_power_pack>(Op::buy_power_pack);
    ops.bind<&store_selection::buy_Butt_Kick>(Op::buy_Butt_Kick);
    ops.bind<&store_selection::button_item_clicked>(Op::button_item_clicked);
    ops.bind<&store_selection::open_power>(Op::open_power);
    ops.bind<&store_selection::open_medic>(Op::open_medic);
    ops.bind<&store_selection::back_pressed>(Op::back_pressed);
    ops.bind<&store_selection::get_count_of_items>(Op::get_count_of_items);
    ops.field<&store_selection::is_game_play>("is_game_play");
    ops.field<&store_selection::total_coins>("total_coins");
}
