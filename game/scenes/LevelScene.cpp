/*
 * Assembles a level in one pass and leaves it waiting behind the start panel. Templates and sounds
 * are registered first, because later steps ask for them by name; then come the bootstrap, camera,
 * controls, HUD, waves and panels. The pieces meet in game_starter, which receives most of them as
 * fields and is woken last, once those fields are filled. Objects whose components need their
 * fields on waking are switched off, filled and switched on again, so anything added to them
 * belongs between those two calls.
 */
#include "game/scenes/LevelScene.h"

#include <string>
#include <vector>

#include "combat/PlayerCombat.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/fighters/FighterTemplates.h"
#include "game/hud/IngameHud.h"
#include "game/props/PropTemplates.h"
#include "game/sceneries/Sceneries.h"
#include "game/scenes/FightControls.h"
#include "game/scenes/IntroCutScene.h"
#include "game/scenes/LanguageManagerObject.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelStore.h"
#include "game/scenes/LevelTemplates.h"
#include "game/scenes/LevelWaves.h"
#include "game/scenes/TrainingScene.h"
#include "game/sounds/SoundCatalogue.h"
#include "level/Fade_Manager_F.h"
#include "level/FaderController.h"
#include "level/FollowCameraRig.h"
#include "level/GameManager.h"
#include "level/IngameGui.h"
#include "level/LevelInit.h"
#include "level/game_starter.h"
#include "progression/game_data.h"
#include "sound/AudioGroups.h"

namespace {

constexpr int kHudSortOrder = 20;
// Canvases stack by this number: the HUD at 20, these panels at 60, the store at 70 and the end
// screens at 80.
constexpr int kStartPanelSortOrder = 60;
const glm::vec3 kFighterStart{0.0f};  // the sceneries' start, facing their spawn side

// Items pass through whatever is on the Player and Enemy layers. The item layer has to be added
// first, since the two calls below need its index.
void setUpPhysics(engine::World& world) {
    engine::PhysicsWorld& physics = world.system<engine::PhysicsWorld>();
    const int items = engine::Layers::add(props::kItemLayer);
    physics.ignoreLayerCollision(items, engine::Layers::index("Player"));
    physics.ignoreLayerCollision(items, engine::Layers::index("Enemy"));
}

std::vector<std::string> sceneryTemplates() {
    std::vector<std::string> names;
    for (std::string_view name : sceneries::levelSceneryNames())
        names.emplace_back(name);
    return names;
}

// Slot n holds fighter n's template name and slot 0 stays empty, so the list can be indexed by
// fighter number. The loop ends at the first number the roster lacks: with 1, 2 and 4 present it
// yields slots 0 to 2, and fighter 4 is left out.
std::vector<std::string> fighterTemplates(const FighterRoster& roster) {
    std::vector<std::string> names(1);  // fighter numbers count from 1
    for (int n = 1; roster.find(n); ++n)
        names.push_back(fighterTemplateName(n));
    return names;
}

// One flag settles two things: a looping source also plays by itself on waking, as the crowd does,
// while the bell and the applause wait to be played. The object comes back through out, which must
// not be null. Without a sound catalogue the clip is left unset.
engine::AudioSource* audioObject(engine::World& world, const char* name, const char* clip,
                                 bool loop, engine::SceneObject** out) {
    engine::SceneObject* o = world.createObject(name);
    auto* source = o->addComponent<engine::AudioSource>();
    source->loop = loop;
    source->playOnAwake = loop;
    source->outputGroup = AudioGroups::kEffects;
    if (SoundCatalogue* sounds = world.service<SoundCatalogue>()) source->clip = sounds->clip(clip);
    *out = o;
    return source;
}

}  // namespace

void buildLevelScene(engine::World& world) {
    placeLanguageManager(world);
    const int level = engine::SingleInstance<game_data>::instance(world).level_no;
    setUpPhysics(world);
    if (!world.service<SoundCatalogue>()) installGameSounds(world);
    registerPropTemplates(world);
    const FighterRoster roster = registerFighterTemplates(world);
    registerEnemyTemplates(world);
    registerGameCameraTemplate(world);
    // Has to come before the bootstrap wakes below, because LevelInit spawns these templates by
    // name.
    registerLevelTemplates(world);
    registerSceneryTemplates(world);

    // The bootstrap first: the sound player, the screens and the music, before the level
    // pauses itself behind its start panel.
    // The input manager and the camera come with the level's own start steps.
    engine::SceneObject* bootstrap = world.createObject("LevelInit");
    // Off while LevelInit is attached, so that both flags are already false when it wakes.
    bootstrap->setActive(false);
    auto* init = bootstrap->addComponent<LevelInit>();
    init->createInputManager = false;
    init->createGameCamera = false;
    bootstrap->setActive(true);

    engine::SceneObject* camera = buildFollowCameraRig(world);
    camera->setActive(false);
    engine::SceneObject* controls = buildFightControls(world);
    controls->setActive(false);
    // Two different objects despite the names: joyStick is looked up by tag in the world and may
    // be null, joyStickHandler is a child of the controls. The starter gets both, as JoyStick and
    // Joy_Stick.
    engine::SceneObject* joyStick = world.findWithTag("JoyStick");
    engine::SceneObject* joyStickHandler = controls->findChild("Joy_Stick");
    if (joyStick) joyStick->setActive(false);

    engine::SceneObject* crowd = nullptr;
    audioObject(world, "Crowd", "Crowd", true, &crowd);
    crowd->setActive(false);

    // The HUD object: the level controller, the level strip, the HUD and its screens under
    // the fade. Asleep until it is complete.
    engine::SceneObject* gui = engine::createCanvas(world, "InGameGui", kHudSortOrder);
    gui->setTag(GameManager::kHudTag);
    gui->setActive(false);
    IngameHudParts hudParts;
    hudParts.canvas = gui;
    hudParts.levelNumber = level;
    hudParts.fightControls = controls;
    hudParts.vocals = crowd;
    // Points at a local of this function, so the pointer must not be used after the scene is
    // built.
    hudParts.roster = &roster;
    hudParts.homeStandIn = kTrainingSceneName;
    hudParts.store = buildLevelStore(world);
    IngameGui* hud = buildIngameHud(world, hudParts);
    // Hangs under the in-game panel and so disappears whenever that is switched off. The hand
    // pointer below is a child of the HUD object itself and does not depend on the panel.
    engine::SceneObject* strip = buildLevelHudStrip(world, hud->ingame_panel.get(), level);
    buildHandPointer(world, gui);
    engine::SceneObject* fadeObject = buildFadeImage(world, gui, "Fade");
    auto* fade = fadeObject->addComponent<Fade_Manager_F>();
    fade->fadeImage = fadeObject->getComponent<engine::Image>();
    auto* manager = gui->addComponent<GameManager>();
    manager->fade_image = fade;
    gui->setActive(true);

    engine::SceneObject* vocals = nullptr;
    engine::AudioSource* bell = audioObject(world, "InGameVocals", "Bell", false, &vocals);

    engine::SceneObject* applause = nullptr;
    engine::AudioSource* applauseSource =
        audioObject(world, "ApplauseVocalWin", "Applause", false, &applause);
    LevelWavesParts parts;
    parts.vocals = bell;
    parts.applause = applauseSource;
    parts.controller = manager;
    // Found by the name that buildLevelHudStrip gives it; the two must change together.
    parts.levelBar = strip->findChild("LevelBar");
    parts.joyStick = joyStick;
    parts.hud = gui;
    parts.cameraRig = camera;
    parts.offOnWin = {controls};
    engine::SceneObject* waves = buildLevelWaves(world, parts);

    engine::SceneObject* panels = engine::createCanvas(world, "LevelPanels", kStartPanelSortOrder);
    engine::SceneObject* holder = world.createObject("GameStarter");
    holder->setTag(game_starter::kTag);
    holder->transform().setPosition(kFighterStart);
    // The holder is created bare because of a circle: the start panel's button needs this object,
    // and the starter needs the finished panel as a field. It stays off until both sides are
    // wired.
    holder->setActive(false);
    engine::SceneObject* startPanel = buildLevelStartPanel(world, panels, level, holder);
    startPanel->setActive(false);
    engine::SceneObject* info = buildInfoPanel(world, panels);

    auto* starter = holder->addComponent<game_starter>();
    // The first level opens on its intro, which builds the level behind its fade.
    const FighterData* runner =
        roster.find(engine::SingleInstance<game_data>::instance(world).get_ist_character_no());
    // On level 1 with a chosen character the roster knows, the intro is built and its fader gets
    // the same camera, panel, stick and waves as the starter. On level 2, or when the character is
    // not found, this is skipped and the level opens on its start panel.
    if (level == 1 && runner) {
        const IntroCutScene intro = buildIntroCutScene(world, *runner, panels);
        starter->Is_CutScene = true;
        starter->CutScene = intro.root;
        FaderController* fader = intro.fadeOverlay;
        fader->_GameStarter = starter;
        fader->CutSCene = intro.root;
        fader->Camera_OBJ = camera;
        fader->ingAMEpANEL = hud->ingame_panel;
        fader->JoyStick = joyStick;
        fader->EnemyWaveSystem = waves;
    }
    starter->InGameVocals = bell;
    starter->BellSound = bell->clip;
    starter->FightingControls = controls;
    starter->EnemyWaveSystem = waves;
    starter->JoyStick = joyStick;
    starter->Joy_Stick = joyStickHandler;
    starter->vocals_sound = crowd;
    starter->camera_obj = camera;
    starter->level_start_panel = startPanel;
    starter->ingame_panel = hud->ingame_panel;
    starter->PlayerPrefab = fighterTemplates(roster);
    starter->levels = sceneryTemplates();
    starter->info = info;
    // The controller was woken with the HUD, before this object existed, so it cannot count on
    // GameStarter while waking.
    manager->GameStarter = holder;
    holder->setActive(true);  // wakes: the level is built behind the start panel
}
