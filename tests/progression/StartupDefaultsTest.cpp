/*
 * Checks which settings are written at start-up and that values already stored are left alone.
 * writeStartupDefaults goes through its keys in a fixed order, writes those the store lacks and
 * returns the names it wrote, so the tests compare that list as well as the stored values. Most
 * tests use a store in memory; the last one closes and reopens a file to act out two launches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "progression/StartupDefaults.h"

namespace {

// Compared as a whole, so a key that is added, dropped or moved in the defaults must be changed
// here too. Its length of 32 is also used by the upgrade test.
const std::vector<std::string> kOrderOnFreshInstall = {"level_start_count",
                                                       "consent",
                                                       "which_country",
                                                       "fake_loading_time_factor",
                                                       "total_coins",
                                                       "level_end_total_fps",
                                                       "sen_value",
                                                       "air_strike_count",
                                                       "medic_pack_count",
                                                       "yes_no_rate_us",
                                                       "Intant_Power_Kill",
                                                       "Player_Medic",
                                                       "first_time",
                                                       "grenade_count",
                                                       "level_no_1_fail_count",
                                                       "level_no_2_fail_count",
                                                       "level_no_3_fail_count",
                                                       "level_no_4_fail_count",
                                                       "level_no_5_fail_count",
                                                       "Admob_ad_count",
                                                       "First_notification_open",
                                                       "Second_notification_open",
                                                       "Third_notification_open",
                                                       "Vexil_ad_count",
                                                       "Home_ad_count",
                                                       "Banner_ad_count",
                                                       "Reward_ad_count",
                                                       "tut",
                                                       "rate_us_pressed",
                                                       "sound_value",
                                                       "music_value",
                                                       "sound_volume"};

TEST(StartupDefaults, FreshInstallGetsEveryKeyInOrderWithItsTypeAndValue) {
    auto store = engine::SettingsStore::inMemory();
    const std::vector<std::string> written = writeStartupDefaults(*store, StartupFlags{});
    // "which_country" is listed twice; the second check finds it present.
    EXPECT_EQ(written, kOrderOnFreshInstall);

    // A sample of the int keys, not the full list; the names and their order are already covered
    // by the comparison above.
    struct IntCase {
        const char* key;
        int value;
    };
    const IntCase ints[] = {
        {"level_start_count", 1},
        {"consent", -1},
        {"total_coins", 10},
        {"air_strike_count", 1},
        {"medic_pack_count", 2},
        {"yes_no_rate_us", -1},
        {"Intant_Power_Kill", 0},
        {"Player_Medic", 0},
        {"first_time", 0},
        {"grenade_count", 2},
        {"level_no_1_fail_count", 1},
        {"level_no_5_fail_count", 1},
        {"Admob_ad_count", 1},
        {"Third_notification_open", 1},
        {"Reward_ad_count", 1},
        {"tut", 0},
        {"rate_us_pressed", 0},
    };
    for (const IntCase& c : ints) {
        EXPECT_TRUE(store->hasKey(c.key)) << c.key;
        // The fallback -999 is no real default, so a missing key or one of another type cannot
        // pass for a stored -1 or 0.
        EXPECT_EQ(store->getInt(c.key, -999), c.value) << c.key;
    }
    struct FloatCase {
        const char* key;
        float value;
    };
    // Values kept as floats. A reader must use getFloat for them, since getInt does not convert
    // and hands back its fallback.
    const FloatCase floats[] = {{"fake_loading_time_factor", 6.0f},
                                {"level_end_total_fps", 30.0f},
                                {"sen_value", 0.5f},
                                {"sound_value", 0.5f},
                                {"music_value", 0.5f},
                                {"sound_volume", 0.5f}};
    for (const FloatCase& c : floats) {
        EXPECT_EQ(store->getFloat(c.key, -999.0f), c.value) << c.key;
        // Written as a float, so reading it as an int falls back.
        EXPECT_EQ(store->getInt(c.key, -999), -999) << c.key;
    }
    EXPECT_TRUE(store->hasKey("which_country"));
    EXPECT_EQ(store->getString("which_country", "unset"), "");

    // Keys owned by later screens stay missing after start-up.
    for (const char* key : {"levels_unlocked", "Butt_Kicks", "Music", "Sound", "character_sel_1"}) {
        // Reading a missing key as an int also gives 0, so hasKey is what tells a missing key from
        // a stored zero.
        EXPECT_FALSE(store->hasKey(key)) << key;
        EXPECT_EQ(store->getInt(key), 0) << key;
    }
}

TEST(StartupDefaults, FlagsChooseCoinsAndTheRateQuestion) {
    auto store = engine::SettingsStore::inMemory();
    // The flags change only what a fresh store receives: total_coins takes default_coins instead
    // of 10, and yes_no_rate_us becomes 1 instead of -1.
    StartupFlags flags;
    flags.default_coins = 999999;
    flags.can_show_direct_rate_us = true;
    writeStartupDefaults(*store, flags);
    EXPECT_EQ(store->getInt("total_coins"), 999999);
    EXPECT_EQ(store->getInt("yes_no_rate_us"), 1);
}

TEST(StartupDefaults, SecondLaunchKeepsThePlayersValues) {
    auto store = engine::SettingsStore::inMemory();
    writeStartupDefaults(*store, StartupFlags{});
    // The player spends coins, answers the rate question, turns music down, uses kits.
    store->setInt("total_coins", 3);
    // Zero is a real answer here. A defaults writer that took 0 to mean missing would put -1 back.
    store->setInt("yes_no_rate_us", 0);
    store->setFloat("music_value", 0.1f);
    store->setInt("Player_Medic", 4);
    store->setString("which_country", "Norway");

    // The second call stands for the next launch. An empty list means it wrote nothing, and the
    // values below confirm that the changes made in between are still there.
    const std::vector<std::string> written = writeStartupDefaults(*store, StartupFlags{});
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(store->getInt("total_coins"), 3);
    EXPECT_EQ(store->getInt("yes_no_rate_us"), 0);
    EXPECT_EQ(store->getFloat("music_value"), 0.1f);
    EXPECT_EQ(store->getInt("Player_Medic"), 4);
    EXPECT_EQ(store->getString("which_country"), "Norway");
}

TEST(StartupDefaults, AnUpgradeFillsOnlyTheMissingKeys) {
    auto store = engine::SettingsStore::inMemory();
    // Stands for a store that has two of the keys and lacks the others. The sound value of 0 must
    // count as present, so that a muted game stays muted.
    store->setInt("total_coins", 250);
    store->setFloat("sound_value", 0.0f);
    const std::vector<std::string> written = writeStartupDefaults(*store, StartupFlags{});
    // Two of the 32 keys were there before, so 30 are written.
    EXPECT_EQ(written.size(), kOrderOnFreshInstall.size() - 2);
    EXPECT_EQ(std::count(written.begin(), written.end(), "total_coins"), 0);
    EXPECT_EQ(std::count(written.begin(), written.end(), "sound_value"), 0);
    EXPECT_EQ(store->getInt("total_coins"), 250);
    EXPECT_EQ(store->getFloat("sound_value"), 0.0f);
    // The neighbouring key was missing and gets its default, although sound_value was left alone.
    EXPECT_EQ(store->getFloat("music_value"), 0.5f);
}

}  // namespace

namespace {

TEST(StartupDefaults, RelaunchFromTheDeviceFileKeepsWhatThePlayerChanged) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "kestrava-startup-defaults";
    // Clears what an interrupted earlier run may have left; with an old settings file the first
    // launch would not start from an empty store.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "settings.db";
    {
        // The block ends the store's life, so the file is closed before the second launch opens
        // it.
        auto store = engine::SettingsStore::openFile(file);
        writeStartupDefaults(*store, StartupFlags{});
        store->setInt("total_coins", 4);
        store->setString("Music", "yes");
        // Commits explicitly, so the test does not lean on the store saving by itself when it is
        // destroyed.
        store->commit();
    }
    {
        auto store = engine::SettingsStore::openFile(file);
        // Nothing is written only if all the start-up keys came back from the file; one lost key
        // would show up in this list.
        EXPECT_TRUE(writeStartupDefaults(*store, StartupFlags{}).empty());
        // 4 is the player's amount; 10 would mean that the default had been written over it.
        EXPECT_EQ(store->getInt("total_coins"), 4);
        EXPECT_EQ(store->getString("Music"), "yes");
        EXPECT_EQ(store->getFloat("fake_loading_time_factor"), 6.0f);
    }
    // Comes after the block so that the store is closed by then; some systems refuse to delete a
    // file that is still open.
    std::filesystem::remove_all(dir);
}

}  // namespace
