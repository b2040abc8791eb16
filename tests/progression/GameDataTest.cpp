/*
 * Checks the record that carries the player's choices between scenes, and the names of the keys
 * they are stored under. Instance() takes no world, so each test first builds a World and then
 * asks for the record. The level held in the record's field lives in memory, while the getters and
 * setters go through the world's settings store, and the tests keep these two apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"

namespace {

TEST(GameData, IsCreatedOnFirstUseAndSurvivesSceneLoads) {
    engine::World world;
    world.registerScene("main_menu", [](engine::World& w) { w.createObject("Menu"); });
    world.registerScene("1", [](engine::World& w) { w.createObject("Arena"); });
    world.loadScene("main_menu");

    game_data& first = game_data::Instance();
    EXPECT_EQ(first.object().name(), "game_data");
    EXPECT_EQ(first.level_no, 1);
    first.level_no = 4;
    // The record was made while the menu scene was loaded, so this load would take it away if it
    // belonged to that scene.
    world.loadScene("1");
    world.runFrames(1);
    game_data& again = game_data::Instance();
    // Comparing addresses proves it is the same component, not a new one with the level copied
    // over.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.level_no, 4);
}

TEST(GameData, DuplicatesFromScenesAreReplacedByOneFreshRecord) {
    engine::World world;
    // Neither 7 nor 8 may win: the record that comes back has the starting level 1.
    world.createObject("A")->addComponent<game_data>()->level_no = 7;
    world.createObject("B")->addComponent<game_data>()->level_no = 8;
    game_data& record = game_data::Instance();
    EXPECT_EQ(record.level_no, 1);
    // The count is taken after a frame, so the duplicates need not vanish inside the Instance()
    // call itself.
    world.runFrames(1);
    EXPECT_EQ(world.findObjectsOfType<game_data>().size(), 1u);
}

TEST(GameData, ReadsWriteTheirDefaultWhenMissingAndLeaveStoredValuesAlone) {
    engine::World world;
    engine::SettingsStore& store = engine::settings(world);
    game_data& record = game_data::Instance();
    // Pairs each key with pointers to its getter and setter, so one loop puts the three through
    // the same steps.
    struct Case {
        const char* key;
        int (game_data::*get)();
        void (game_data::*set)(int);
    };
    const Case cases[] = {
        {"character_sel_1", &game_data::get_ist_character_no, &game_data::set_ist_character_no},
        {"weapon_sel_1", &game_data::get_ist_weapon_no, &game_data::set_ist_weapon_no},
        {"levels_unlocked", &game_data::get_level_no, &game_data::set_level_no},
    };
    for (const Case& c : cases) {
        // The order matters: the key must be absent before the getter runs, since the getter
        // itself writes the default 1 that the next check finds.
        EXPECT_FALSE(store.hasKey(c.key)) << c.key;
        EXPECT_EQ((record.*c.get)(), 1) << c.key;
        EXPECT_TRUE(store.hasKey(c.key)) << c.key;
        (record.*c.set)(3);
        EXPECT_EQ(store.getInt(c.key), 3) << c.key;
        EXPECT_EQ((record.*c.get)(), 3) << c.key;
    }
    // The unlocked level and the level about to be played are different things.
    EXPECT_EQ(record.level_no, 1);
}

// A store from elsewhere or edited by hand may hold a fighter, a weapon or a level the game
// does not have: the first one is played, the line says which key, and the store keeps it.
TEST(GameData, StoredChoicesTheGameDoesNotHaveReadAsTheFirst) {
    struct Case {
        const char* key;
        int stored;
        int (game_data::*get)();
        int read;
    };
    // The pairs sit on both sides of each limit: fighter 3 and weapon 6 are read as stored, while
    // 4 and 7 read as 1. For levels only the lower end is tried.
    const Case cases[] = {
        {"character_sel_1", 3, &game_data::get_ist_character_no, 3},
        {"character_sel_1", 4, &game_data::get_ist_character_no, 1},
        {"character_sel_1", 0, &game_data::get_ist_character_no, 1},
        {"weapon_sel_1", 6, &game_data::get_ist_weapon_no, 6},
        {"weapon_sel_1", 7, &game_data::get_ist_weapon_no, 1},
        {"weapon_sel_1", -2, &game_data::get_ist_weapon_no, 1},
        {"levels_unlocked", 40, &game_data::get_level_no, 40},
        {"levels_unlocked", 0, &game_data::get_level_no, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        // A new world for each case, so no stored value or record is left from the one before.
        engine::World world;
        engine::SettingsStore& store = engine::settings(world);
        store.setInt(c.key, c.stored);
        // Cleared so that a line logged for an earlier case cannot match. For a stored weapon 7
        // the log must say "weapon_sel_1" holds 7; for an accepted 6 there must be no such line.
        engine::Log::clear();
        EXPECT_EQ((game_data::Instance().*c.get)(), c.read);
        EXPECT_EQ(engine::Log::containsSubstring("\"" + std::string(c.key) + "\" holds " +
                                                 std::to_string(c.stored)),
                  c.read != c.stored);
        EXPECT_EQ(store.getInt(c.key), c.stored);
    }
    // A key of another type reads as the first too.
    engine::World world;
    engine::settings(world).setString("character_sel_1", "two");
    EXPECT_EQ(game_data::Instance().get_ist_character_no(), 1);
}

// Saved values are found again only under exactly these names, so changing a format here would
// lose what players already have stored.
TEST(StoredKeyNames, NumbersArePlainDecimal) {
    EXPECT_EQ(StoredKeys::characters_unlocked(1), "characters_unlocked_1");
    EXPECT_EQ(StoredKeys::weapons_unlocked(12), "weapons_unlocked_12");
    EXPECT_EQ(StoredKeys::weapon_stat(2, "damage"), "weapon_2_damage");
    EXPECT_EQ(StoredKeys::weapon_clipsize(6), "weapon_6_clipsize");
    EXPECT_EQ(StoredKeys::level_fail_count(5), "level_no_5_fail_count");
}

}  // namespace
