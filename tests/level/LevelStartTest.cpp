/*
 * Checks how a level scene is opened: what gets built, which parts are switched on and when time
 * runs. On waking, the starter reads the level and character numbers, builds fighter, scenery and
 * input manager from templates, and holds time at 0 behind the start panel until the play button.
 * On level 1 with the intro enabled it builds nothing, and the fader's message starts the level
 * later. Numbers and stored settings must therefore be in place before wake() is called.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/SingleInstance.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Settings.h"
#include "level/FaderController.h"
#include "level/game_starter.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"
#include "tests/level/LevelTestScene.h"

namespace {

// A level scene as the level's builder lays it out, with templates that count their copies.
struct StarterScene : LevelTestScene {
    explicit StarterScene(int level, bool cutScene = false) {
        engine::SingleInstance<game_data>::instance(world).level_no = level;
        auto& resources = world.system<engine::Resources>();
        for (const char* name : {"Fighter1", "Fighter2", "Street", "Gym", "Roof", "Dock", "Final",
                                 game_starter::kInputManagerTemplate}) {
            // Each template counts its copies by name in place of building anything real. The
            // function keeps a pointer to this scene, so the scene must stay where it was
            // constructed.
            resources.registerTemplate(name, [this, name](engine::World& w) {
                ++spawned[name];
                return w.createObject(name);
            });
        }
        for (engine::ObjectRef* o : {&camera, &joyStick, &waves, &startPanel, &hud, &info,
                                     &controls, &cutSceneSet, &vocals}) {
            *o = world.createObject("Part");
            (*o)->setActive(false);
        }
        // Left on, unlike the other parts, so that a level without the intro can be seen to switch
        // it off.
        cutSceneSet->setActive(true);
        world.time().timeScale = 1.0f;
        engine::SceneObject* holder = world.createObject("GameStarter");
        holder->setActive(false);
        starter = holder->addComponent<game_starter>();
        starter->Is_CutScene = cutScene;
        // Character numbers start at 1, so entry 0 is a filler: number 2 picks Fighter2, and
        // number 3 has no entry.
        starter->PlayerPrefab = {"", "Fighter1", "Fighter2"};
        starter->levels = {"Street", "Gym", "Roof", "Dock", "Final"};
        starter->camera_obj = camera.get();
        starter->JoyStick = joyStick.get();
        starter->EnemyWaveSystem = waves.get();
        starter->level_start_panel = startPanel.get();
        starter->ingame_panel = hud.get();
        starter->info = info.get();
        starter->FightingControls = controls.get();
        starter->CutScene = cutSceneSet.get();
        starter->vocals_sound = vocals.get();
    }
    // Activating the holder is what starts the starter, so a test makes its changes to level,
    // character and store before this.
    void wake() {
        starter->object().setActive(true);
        world.step(kFrame);
    }
    int built() const {
        int n = 0;
        for (const auto& [name, count] : spawned)
            n += count;
        return n;
    }

    std::map<std::string, int> spawned;
    engine::ObjectRef camera, joyStick, waves, startPanel, hud, info, controls, cutSceneSet, vocals;
    game_starter* starter = nullptr;
};

// Level 2 takes scenery entry 2, the Roof, and character 2 takes Fighter2. Each is built exactly
// once. The waves may already be awake because time stands at 0.
TEST(game_starter, ALevelOpensPausedBehindItsStartPanelWithEverythingBuilt) {
    StarterScene s(2);
    engine::SingleInstance<game_data>::instance(s.world).set_ist_character_no(2);
    s.wake();
    EXPECT_EQ(s.world.time().timeScale, 0.0f);
    EXPECT_TRUE(s.startPanel->activeSelf());
    EXPECT_EQ(s.spawned["Fighter2"], 1);
    EXPECT_EQ(s.spawned["Roof"], 1);
    EXPECT_EQ(s.spawned[game_starter::kInputManagerTemplate], 1);
    EXPECT_TRUE(s.camera->activeSelf());
    EXPECT_TRUE(s.joyStick->activeSelf());
    EXPECT_TRUE(s.waves->activeSelf());  // the waves wake behind the panel
    EXPECT_TRUE(s.controls->activeSelf());
    EXPECT_FALSE(s.cutSceneSet->activeSelf());
    EXPECT_FALSE(s.vocals->activeSelf());
    EXPECT_FALSE(s.starter->IsGameStarted);
}

TEST(game_starter, ThePlayButtonStartsPlayOnce) {
    StarterScene s(3);
    s.wake();
    s.starter->start_the_game();
    EXPECT_TRUE(s.starter->IsGameStarted);
    EXPECT_EQ(s.world.time().timeScale, 1.0f);
    EXPECT_FALSE(s.startPanel->activeSelf());
    EXPECT_TRUE(s.vocals->activeSelf());

    // Paused again (say) and the panel back: a second press changes nothing.
    s.world.time().timeScale = 0.0f;
    // The state is put back by hand to what it was before the first press, so that anything the
    // second press did would show.
    s.startPanel->setActive(true);
    s.vocals->setActive(false);
    s.starter->start_the_game();
    EXPECT_EQ(s.world.time().timeScale, 0.0f);
    EXPECT_TRUE(s.startPanel->activeSelf());
    EXPECT_FALSE(s.vocals->activeSelf());
}

TEST(game_starter, TheInstructionsShowOnlyOnTheFirstLevelTheFirstTime) {
    struct Case {
        int level;
        int storedInfo;  // -1: no such key yet
        bool shown;
    };
    const Case cases[] = {{1, -1, true},  {1, 0, true},  {1, 1, false},
                          {2, -1, false}, {2, 0, false}, {7, 0, false}};
    for (const Case& c : cases) {
        StarterScene s(c.level);
        engine::SettingsStore& store = engine::settings(s.world);
        // For -1 the key is left absent, which must behave like a stored 0.
        if (c.storedInfo >= 0) store.setInt(StoredKeys::info, c.storedInfo);
        s.wake();
        EXPECT_EQ(s.info->activeSelf(), c.shown)
            << "level " << c.level << ", stored info " << c.storedInfo;
        EXPECT_TRUE(store.hasKey(StoredKeys::info));
        // Once shown, the mark becomes 1. Otherwise the old value stays, and an absent key is
        // written as 0: level 2 with nothing stored ends at 0. The default of -1 would give away a
        // key that was not written.
        EXPECT_EQ(store.getInt(StoredKeys::info, -1), c.shown ? 1 : std::max(c.storedInfo, 0));
        // The tap takes the instructions away with the start panel.
        s.starter->start_the_game();
        EXPECT_FALSE(s.info->activeSelf()) << "level " << c.level;
    }
}

TEST(game_starter, LevelNumbersPickTheirScenery) {
    struct Case {
        int level;
        int entry;
    };
    // Levels 0 to 3 use the entry of their own number and 21 uses the last of the five; the other
    // levels tried, -1 among them, fall back to entry 1.
    const Case cases[] = {{0, 0},  {1, 1},  {2, 2},  {3, 3},  {4, 1},   {5, 1}, {12, 1},
                          {13, 1}, {20, 1}, {21, 4}, {22, 1}, {100, 1}, {-1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(game_starter::sceneryIndexFor(c.level, 5), c.entry) << "level " << c.level;
    EXPECT_EQ(game_starter::sceneryIndexFor(21, 0), -1);  // no sceneries at all
    // Level 3 wants entry 3, but two sceneries end at entry 1, so the answer is -1 and not a
    // substitute. Level 21 follows the size of the list: the last of one scenery is entry 0.
    EXPECT_EQ(game_starter::sceneryIndexFor(3, 2), -1);   // too few for level 3
    EXPECT_EQ(game_starter::sceneryIndexFor(21, 1), 0);
}

// Character 3 lies past the end of the fighter list. The starter must leave the player empty and
// go on, so the scenery is still built.
TEST(game_starter, AMissingFighterTemplateBuildsTheRestOfTheLevel) {
    StarterScene s(2);
    engine::SingleInstance<game_data>::instance(s.world).set_ist_character_no(3);
    s.wake();
    EXPECT_EQ(s.starter->spawnedPlayer(), nullptr);
    EXPECT_EQ(s.spawned["Roof"], 1);
}

TEST(game_starter, TheFirstLevelsIntroBuildsNothingUntilItsFaderStartsTheLevel) {
    StarterScene s(1, true);
    auto* fader = s.world.createObject("Fader")->addComponent<FaderController>();
    // The fader needs the same parts as the starter, because it is the one that switches them over
    // when the intro ends.
    fader->_GameStarter = s.starter;
    fader->CutSCene = s.cutSceneSet.get();
    fader->JoyStick = s.joyStick.get();
    fader->EnemyWaveSystem = s.waves.get();
    fader->ingAMEpANEL = s.hud.get();
    fader->Camera_OBJ = s.camera.get();
    s.wake();
    EXPECT_EQ(s.built(), 0);
    EXPECT_FALSE(s.waves->activeSelf());
    EXPECT_FALSE(s.camera->activeSelf());
    EXPECT_TRUE(s.cutSceneSet->activeSelf());

    // During the intro this press lets time run but must not build the level; a second later there
    // is still no fighter, scenery or wave.
    s.starter->start_the_game();  // the intro plays in running time
    EXPECT_EQ(s.world.time().timeScale, 1.0f);
    s.world.advance(1.0f, kFrame);
    EXPECT_EQ(s.built(), 0);
    EXPECT_FALSE(s.waves->activeSelf());

    // Stopped by hand, so that the running clock afterwards is known to come from the fader's
    // message.
    s.world.time().timeScale = 0.0f;
    fader->object().sendMessage(FaderController::kStarterThings);
    EXPECT_EQ(s.spawned["Fighter1"], 1);
    EXPECT_EQ(s.spawned["Gym"], 1);
    EXPECT_EQ(s.spawned[game_starter::kInputManagerTemplate], 1);
    EXPECT_TRUE(s.waves->activeSelf());
    EXPECT_TRUE(s.joyStick->activeSelf());
    EXPECT_TRUE(s.hud->activeSelf());
    EXPECT_FALSE(s.cutSceneSet->activeSelf());
    EXPECT_EQ(s.world.time().timeScale, 1.0f);
    fader->object().sendMessage(FaderController::kOffFader);
    EXPECT_FALSE(fader->object().activeSelf());
}

// The intro is enabled in the scene but the level is 2, so the level is built on waking as usual
// and the cut scene's objects are switched off.
TEST(game_starter, TheIntroPlaysOnlyOnTheFirstLevel) {
    StarterScene s(2, true);
    s.wake();
    EXPECT_EQ(s.spawned["Roof"], 1);
    EXPECT_TRUE(s.waves->activeSelf());
    EXPECT_FALSE(s.cutSceneSet->activeSelf());
}

}  // namespace
