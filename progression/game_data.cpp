#include "progression/game_data.h"

#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/storage/Settings.h"
#include "progression/PriceTable.h"
#include "progression/StoredKeys.h"

namespace {

// The stored choice, the fallback written first when the key is missing. A stored number
// outside lowest..highest (a store from elsewhere, a hand edit) is logged and read as the
// fallback; the store keeps what it holds.
int readChoice(engine::World& world, std::string_view key, int fallback, int lowest, int highest) {
    engine::SettingsStore& store = engine::settings(world);
    if (!store.hasKey(key)) store.setInt(key, fallback);
    const int stored = store.getInt(key, fallback);
    if (stored >= lowest && stored <= highest) return stored;
    const std::string past =
        stored < lowest ? "below " + std::to_string(lowest) : "above " + std::to_string(highest);
    engine::Log::warning("selection: \"" + std::string(key) + "\" holds " + std::to_string(stored) +
                         ", " + past + "; taken as " + std::to_string(fallback));
    return fallback;
}

}  // namespace

game_data& game_data::Instance() {
    return engine::SingleInstance<game_data>::instance();
}

int game_data::get_ist_character_no() {
    return readChoice(world(), StoredKeys::character_sel_1, 1, 1, PriceTable::kFighters);
}

void game_data::set_ist_character_no(int n) {
    engine::settings(world()).setInt(StoredKeys::character_sel_1, n);
}

int game_data::get_ist_weapon_no() {
    return readChoice(world(), StoredKeys::weapon_sel_1, 1, 1, PriceTable::kWeapons);
}

void game_data::set_ist_weapon_no(int n) {
    engine::settings(world()).setInt(StoredKeys::weapon_sel_1, n);
}

int game_data::get_level_no() {
    // Beyond the last level, the final one is replayed.
    return readChoice(world(), StoredKeys::levels_unlocked, 1, 1, std::numeric_limits<int>::max());
}

void game_data::set_level_no(int n) {
    engine::settings(world()).setInt(StoredKeys::levels_unlocked, n);
}

void game_data::bindOperations(engine::Operations<game_data>& ops) {
    ops.bind<&game_data::set_ist_character_no>(Op::set_ist_character_no);
    ops.bind<&game_data::set_ist_weapon_no>(Op::set_ist_weapon_no);
    ops.bind<&game_data::set_level_no>(Op::set_level_no);
}
