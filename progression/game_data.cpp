#include "progression/game_data.h"

#include <string_view>

#include "engine/core/SingleInstance.h"
#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"

namespace {
int readWithDefault(engine::World& world, std::string_view key, int fallback) {
    engine::SettingsStore& store = engine::settings(world);
    if (!store.hasKey(key)) store.setInt(key, fallback);
    return store.getInt(key);
}
}  // namespace

game_data& game_data::Instance() {
    return engine::SingleInstance<game_data>::instance();
}

int game_data::get_ist_character_no() {
    return readWithDefault(world(), StoredKeys::character_sel_1, 1);
}

void game_data::set_ist_character_no(int n) {
    engine::settings(world()).setInt(StoredKeys::character_sel_1, n);
}

int game_data::get_ist_weapon_no() {
    return readWithDefault(world(), StoredKeys::weapon_sel_1, 1);
}

void game_data::set_ist_weapon_no(int n) {
    engine::settings(world()).setInt(StoredKeys::weapon_sel_1, n);
}

int game_data::get_level_no() {
    return readWithDefault(world(), StoredKeys::levels_unlocked, 1);
}

void game_data::set_level_no(int n) {
    engine::settings(world()).setInt(StoredKeys::levels_unlocked, n);
}

void game_data::bindOperations(engine::Operations<game_data>& ops) {
    ops.bind<&game_data::set_ist_character_no>(Op::set_ist_character_no);
    ops.bind<&game_data::set_ist_weapon_no>(Op::set_ist_weapon_no);
    ops.bind<&game_data::set_level_no>(Op::set_level_no);
}
