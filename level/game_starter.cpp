/*
 * Sets a level up with the clock stopped and lets it run once the player starts it. awake() shows
 * the start panel and, unless a cut scene is due, spawns the fighter, scenery and input manager;
 * start() then switches on the camera, stick and waves. start_the_game() clears the panels and
 * begins either the fight or the cut scene. With a cut scene the two DoStarter steps are not
 * called from here, but they are bound so that they can be reached by name.
 */
#include "level/game_starter.h"

#include "combat/Joy_Stick_Handler.h"
#include "combat/PlayerCombat.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Settings.h"
#include "level/CameraFollow.h"
#include "level/ChosenWeapon.h"
#include "level/GameManager.h"
#include "level/WinCameraMove.h"
#include "progression/LevelMission.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"

namespace {

constexpr int kLastSceneryLevel = LevelMission::levels_in_mission;  // the final level

game_data& selection(engine::World& world) {
    return engine::SingleInstance<game_data>::instance(world);
}

void show(const engine::ObjectRef& o, bool on = true) {
    if (o) o->setActive(on);
}

}  // namespace

// Levels 0 to 3 use the entry of their own number, the final level uses the last entry and the
// others share entry 1. With 5 entries, level 2 gives 2 and the final level gives 4. An index
// outside the list, as with an empty one, gives -1 and no scenery is spawned.
int game_starter::sceneryIndexFor(int levelNumber, std::size_t sceneryCount) {
    const int count = static_cast<int>(sceneryCount);
    int index = 1;
    if (levelNumber >= 0 && levelNumber <= 3) index = levelNumber;
    if (levelNumber == kLastSceneryLevel) index = count - 1;
    return (index >= 0 && index < count) ? index : -1;
}

// awake(), start() and start_the_game() each ask this, so the answer must stay the same between
// them or the level is only partly set up.
bool game_starter::playsCutScene() const {
    return Is_CutScene && selection(world()).level_no == 1;
}

// Switches only the handler's input; the stick itself stays as visible as it was.
void game_starter::setJoystickInput(bool on) {
    if (!Joy_Stick) return;
    if (auto* handler = Joy_Stick->getComponent<Joy_Stick_Handler>())
        handler->Can_Use_Joystick = on;
}

void game_starter::awake() {
    IsGameStarted = false;
    setJoystickInput(false);
    gui_script = world().findWithTag(GameManager::kHudTag);
    // Game time stands still until start_the_game() or DoStarterTabToPlayThings() sets the scale
    // back to 1.
    world().time().timeScale = 0.0f;
    show(level_start_panel);
    if (!playsCutScene()) {
        show(CutScene, false);
        DoStarterAwakeThings();
    }
    engine::SettingsStore& store = engine::settings(world());
    if (!store.hasKey(StoredKeys::info)) store.setInt(StoredKeys::info, 0);
    // The instructions appear once across runs: the key is stored as soon as they show, and
    // info_shown remembers that this level has the panel up.
    if (selection(world()).level_no == 1 && store.getInt(StoredKeys::info, 0) == 0) {
        show(info);
        store.setInt(StoredKeys::info, 1);
        info_shown = true;
    }
}

void game_starter::DoStarterAwakeThings() {
    show(camera_obj);
    show(ingame_panel);
    engine::Resources& resources = world().system<engine::Resources>();
    const int fighter = selection(world()).get_ist_character_no();
    // Number 0 is refused along with those past the end, so the first template is not spawned
    // here. Without a fighter the scenery and input manager are still set up.
    if (fighter > 0 && fighter < static_cast<int>(PlayerPrefab.size())) {
        player =
            resources.spawn(PlayerPrefab[fighter], transform().position(), transform().rotation());
        if (player) spawnedFighter = fighter;
    } else {
        engine::Log::warning("game_starter: no fighter template for fighter " +
                             std::to_string(fighter));
    }
    // Both hand-overs need the fighter spawned above and return early when there is none.
    handWinCameraTo(player.get());
    handMagicKickCloseUpTo(player.get());
    const int sceneryIndex = sceneryIndexFor(selection(world()).level_no, levels.size());
    if (sceneryIndex >= 0) {
        scenery = resources.spawn(levels[sceneryIndex], glm::vec3(0.0f),
                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // The weapon the player chose and upgraded, before a weapon level hands it over.
    if (auto* combat = player ? player->getComponent<PlayerCombat>() : nullptr)
        applyChosenWeapon(world(), *combat);
    resources.spawn(kInputManagerTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The start always fights with the fists; the other styles are switched by their panels.
    if (player) player->sendMessage(kSwitchControls, static_cast<int>(Level_Type::Fighting));
    show(FightingControls);
}

void game_starter::handWinCameraTo(engine::SceneObject* fighter) {
    // The fighter comes from a template; the camera that films its win is the level's.
    if (!fighter || !camera_obj) return;
    auto* combat = fighter->getComponent<PlayerCombat>();
    auto* winCamera = camera_obj->getComponentInChildren<WinCameraMove>(true);
    if (!combat || !winCamera) return;
    combat->CamAfterWin = &winCamera->object();
    // With a target already set, WinCameraMove does not search for one by tag when it is switched
    // on.
    winCamera->target = fighter;
}

void game_starter::handMagicKickCloseUpTo(engine::SceneObject* fighter) {
    // The rig's close-up point: the magic kick carries it along while it gathers its victim.
    if (!fighter || !camera_obj) return;
    auto* combat = fighter->getComponent<PlayerCombat>();
    auto* follow = camera_obj->getComponentInChildren<CameraFollow>(true);
    if (!combat || !follow) return;
    combat->PLayer_Magic_Kick_Pos_OBJ = follow->Player_Pos_For_Magic_Kick;
}

void game_starter::start() {
    if (!playsCutScene()) {
        show(camera_obj);
        show(JoyStick);
        show(EnemyWaveSystem);
    }
    if (selection(world()).level_no > 1 && gui_script) {
        gui_script->sendMessage(kShowBanner);
        gui_script->sendMessage(kInterstitial, std::string());
    }
}

void game_starter::start_the_game() {
    // Runs once per level, so a second tap cannot replay the cut scene or restart the clock.
    if (once_called) return;
    IsGameStarted = true;
    if (gui_script) gui_script->sendMessage(kHideBanner);
    once_called = true;
    show(level_start_panel, false);
    // The wake step has stored "info" as shown already, so the stored key alone would leave
    // the instructions over the fight: the panel this level put up goes with the tap.
    engine::SettingsStore& store = engine::settings(world());
    if (info_shown ||
        (selection(world()).level_no == 1 && store.getInt(StoredKeys::info, 0) == 0)) {
        show(info, false);
        store.setInt(StoredKeys::info, 1);
    }
    if (!playsCutScene()) {
        DoStarterTabToPlayThings();
        return;
    }
    show(CutScene);
    // The cut scene needs the clock running, but the stick stays off until
    // DoStarterTabToPlayThings().
    world().time().timeScale = 1.0f;
}

// Can be called by name without start_the_game(), so it hides the banner and restarts the clock
// itself.
void game_starter::DoStarterTabToPlayThings() {
    if (gui_script) gui_script->sendMessage(kHideBanner);
    show(ingame_panel);
    show(vocals_sound);
    world().time().timeScale = 1.0f;
    setJoystickInput(true);
}

void game_starter::PlayBellSound() {
    if (InGameVocals && BellSound) InGameVocals->playOneShot(BellSound);
}

void game_starter::bindOperations(engine::Operations<game_starter>& ops) {
    ops.bind<&game_starter::start_the_game>(kStartTheGame);
    ops.bind<&game_starter::DoStarterAwakeThings>(Op::DoStarterAwakeThings);
    ops.bind<&game_starter::DoStarterTabToPlayThings>(Op::DoStarterTabToPlayThings);
    ops.bind<&game_starter::PlayBellSound>(kPlayBellSound);
    ops.field<&game_starter::IsGameStarted>("IsGameStarted");
    ops.field<&game_starter::Is_CutScene>("Is_CutScene");
    ops.field<&game_starter::spawnedFighter>("spawnedFighter");
}
