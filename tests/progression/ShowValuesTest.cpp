/*
 * Checks the labels that show stored counts and the reading of the game settings record. A label
 * test writes numbers to the world's settings store, builds a label and compares its text after a
 * frame, a refresh or being enabled again. The settings tests take the two ways in: load(), which
 * gives nothing when there is no record, and checkDataFile(), which throws on a broken file and
 * returns defaults when it is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/DataError.h"
#include "engine/resources/DataRoot.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "progression/GameSettings.h"
#include "progression/StartupDefaults.h"
#include "progression/show_values.h"

namespace {

// Gives each test its own world and canvas, so values stored by one test are not seen by the next.
struct Labels : ::testing::Test {
    Labels() { canvas = engine::createCanvas(world, "UI"); }
    // Builds a widget with both components on one object and links them: show_values writes into
    // the Label that its text field points to.
    show_values* label(show_values::value_type type) {
        engine::SceneObject* o = engine::createWidget(world, "Count", canvas);
        auto* text = o->addComponent<engine::Label>();
        auto* shown = o->addComponent<show_values>();
        shown->text.reset(text);
        shown->type = type;
        return shown;
    }
    engine::SettingsStore& store() { return engine::settings(world); }

    engine::World world;
    engine::SceneObject* canvas = nullptr;
};

TEST_F(Labels, EachTypeShowsItsKey) {
    writeStartupDefaults(store(), StartupFlags{});
    store().setInt("Player_Medic", 3);
    // The spelling is part of the stored key, and the start-up defaults use the same one;
    // correcting it in one place would make the label read a missing key.
    store().setInt("Intant_Power_Kill", 4);
    struct Case {
        show_values::value_type type;
        const char* shown;
    };
    // Coins show the start-up default of 10, medic and power the numbers set above. Butt kicks
    // have no stored key yet and show 0.
    const Case cases[] = {{show_values::value_type::coins, "10"},
                          {show_values::value_type::medic, "3"},
                          {show_values::value_type::power, "4"},
                          {show_values::value_type::buttkick, "0"}};
    for (const Case& c : cases) {
        show_values* l = label(c.type);
        world.step(1.0f / 60.0f);
        EXPECT_EQ(l->text->text, c.shown) << static_cast<int>(c.type);
    }
}

TEST_F(Labels, ButtKicksShowZeroUntilTheFirstLevelStartWritesThem) {
    writeStartupDefaults(store(), StartupFlags{});
    show_values* kicks = label(show_values::value_type::buttkick);
    world.step(1.0f / 60.0f);
    EXPECT_EQ(kicks->text->text, "0");
    store().setInt("Butt_Kicks", 2);  // what the level start does when the key is missing
    // No frame is stepped after the store changes, so the refresh alone must update both the text
    // and the count field.
    refresh_all_show_values(world);
    EXPECT_EQ(kicks->text->text, "2");
    EXPECT_EQ(kicks->buttkick, 2);
}

TEST_F(Labels, ReadsOnCreationAgainWhenEnabledAndIgnoresAnUnknownType) {
    store().setInt("total_coins", 7);
    show_values* coins = label(show_values::value_type::coins);
    EXPECT_EQ(coins->text->text, "7") << "shown as soon as it exists";
    EXPECT_EQ(coins->coins_count, 7);
    // The store changes while the object is inactive, so the 55 can only come from the read made
    // when it is enabled again.
    coins->object().setActive(false);
    store().setInt("total_coins", 55);
    coins->object().setActive(true);
    EXPECT_EQ(coins->text->text, "55");

    // 7 matches none of the named types. The text is set after creation, so the check covers only
    // what show() does afterwards.
    show_values* odd = label(static_cast<show_values::value_type>(7));
    odd->text->text = "untouched";
    odd->show();
    EXPECT_EQ(odd->text->text, "untouched");
}

TEST(GameSettingsRecord, AbsentRecordGivesNothingAndTheClassDefaultsStand) {
    // An empty folder stands for an installation without the settings file.
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "kestrava-no-game-settings";
    std::filesystem::create_directories(empty);
    engine::World world;
    world.system<engine::Resources>().setDataRoot(empty);
    EXPECT_FALSE(GameSettings::load(world).has_value());
    // The data root is put back before the folder is deleted, so later tests do not look for their
    // data in a folder that is gone.
    engine::DataRoot::reset();
    std::filesystem::remove_all(empty);

    const GameSettings defaults;
    EXPECT_EQ(defaults.timeScale, 1.0f);
    EXPECT_EQ(defaults.framerate, 60);
    EXPECT_FALSE(defaults.showFPSCounter);
    EXPECT_EQ(defaults.MusicVolume, 0.7f);
    EXPECT_EQ(defaults.SFXVolume, 0.9f);
}

// At start-up the file is checked like every other data file.
TEST(GameSettingsRecord, TheDataFileIsRefusedWhenBrokenAndMissingMeansTheDefaults) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "kestrava-game-settings-check";
    std::filesystem::create_directories(dir);
    engine::DataRoot::set(dir);
    // Each message starts with the file and, where one is known, the field. In the last text the
    // 14 characters end after the space, so the parser stops at column 15, one past the end.
    const std::pair<const char*, const char*> broken[] = {
        {R"({"timeScale": 1e999})", "data/GameSettings.json: timeScale: number overflow"},
        {R"({"SFXVolume": "loud"})", "data/GameSettings.json: SFXVolume: expected a number"},
        {R"({"framerate": 60, "frameRate": 30})",
         "data/GameSettings.json: frameRate: is not a known field"},
        {R"([1, 2])", "data/GameSettings.json: expected an object, got a list"},
        {R"({"timeScale": )", "data/GameSettings.json: line 1, column 15: "},
    };
    for (const auto& [text, expected] : broken) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the check reads it. Opening it again for the next case empties the file first.
        std::ofstream(dir / "GameSettings.json") << text;
        try {
            GameSettings::checkDataFile();
            ADD_FAILURE() << text << " was accepted";
        } catch (const engine::DataError& e) {
            // Only the beginning is compared, because the syntax error case goes on with further
            // wording after the column.
            EXPECT_TRUE(std::string(e.what()).starts_with(expected)) << e.what();
        }
    }
    std::ofstream(dir / "GameSettings.json") << R"({"MusicVolume": 0.25})";
    EXPECT_EQ(GameSettings::checkDataFile().MusicVolume, 0.25f);

    std::filesystem::remove(dir / "GameSettings.json");
    // A missing file is not an error: the defaults come back and one line is logged. Clearing
    // first makes sure that line comes from this call.
    engine::Log::clear();
    const GameSettings missing = GameSettings::checkDataFile();
    EXPECT_EQ(missing.MusicVolume, 0.7f);
    EXPECT_TRUE(engine::Log::contains(
        "data/GameSettings.json is missing; the game settings keep their class defaults"));
    engine::DataRoot::reset();
    std::filesystem::remove_all(dir);
}

TEST(GameSettingsRecord, ReadsEveryFieldAndKeepsDefaultsForBadOnes) {
    engine::World world;
    // Hands the record over as JSON, so no file is needed. MusicVolume is left out and SFXVolume
    // is too high; each keeps its own default while the good fields are still taken.
    world.system<engine::Resources>().registerJson(
        "GameSettings",
        {{"timeScale", 0.5}, {"framerate", 30}, {"showFPSCounter", true}, {"SFXVolume", 3.0}});
    const std::optional<GameSettings> s = GameSettings::load(world);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->timeScale, 0.5f);
    EXPECT_EQ(s->framerate, 30);
    EXPECT_TRUE(s->showFPSCounter);
    EXPECT_EQ(s->MusicVolume, 0.7f);
    EXPECT_EQ(s->SFXVolume, 0.9f) << "3.0 is out of range and refused";
}

}  // namespace
