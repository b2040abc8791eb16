#include "game/scenes/TrainingScene.h"

#include <string>

#include "combat/InputManager.h"
#include "combat/PlayerCombat.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilders.h"
#include "game/enemies/EnemySparring.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/fighters/FighterTemplates.h"
#include "game/hud/IngameHud.h"
#include "game/props/PropTemplates.h"
#include "game/props/TrainingGym.h"
#include "game/sceneries/Sceneries.h"
#include "game/scenes/FightControls.h"
#include "game/scenes/KeyboardControls.h"
#include "game/scenes/LanguageManagerObject.h"
#include "game/scenes/YardStarter.h"
#include "game/sounds/SoundCatalogue.h"
#include "level/ControlsHelpPanel.h"
#include "level/FollowCameraRig.h"
#include "level/IngameGui.h"
#include "progression/game_data.h"
#include "sound/AudioPlayer.h"

namespace {

const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);
constexpr int kYardHudSortOrder = 20;  // over the fight controls, under the controls card

int chosenFighter(engine::World& world, const FighterRoster& roster) {
    const int chosen = game_data::Instance().get_ist_character_no();
    if (roster.find(chosen)) return chosen;
    engine::Log::warning("Training: no fighter " + std::to_string(chosen) +
                         " in the roster; fighter 1 trains instead");
    (void)world;
    return 1;
}

void lightTheGym(engine::World& world) {
    auto& light = world.system<engine::RenderSettings>();
    light.lightDirection = {-0.25f, -1.0f, -0.35f};  // the spots over the ring
    light.lightColour = {1.0f, 0.95f, 0.85f};
    light.ambientColour = {0.34f, 0.32f, 0.36f};
    light.fog = true;
    light.fogColour = {0.08f, 0.08f, 0.1f};  // the hall fades into the dark behind the stands
    light.fogStart = 22.0f;
    light.fogEnd = 60.0f;
}

}  // namespace

namespace {

void buildYard(engine::World& world, std::string_view scenery) {
    // First of all: the fighter's model looks for the started game as it wakes.
    addYardStarter(world);
    engine::PhysicsWorld& physics = world.system<engine::PhysicsWorld>();
    const int items = engine::Layers::add(props::kItemLayer);
    physics.ignoreLayerCollision(items, engine::Layers::index("Player"));
    physics.ignoreLayerCollision(items, engine::Layers::index("Enemy"));
    if (scenery.empty()) lightTheGym(world);
    placeLanguageManager(world);

    if (!world.service<SoundCatalogue>()) installGameSounds(world);
    engine::Resources& resources = world.system<engine::Resources>();
    registerPropTemplates(world);
    const FighterRoster roster = registerFighterTemplates(world);
    if (!world.findObjectOfType<AudioPlayer>(true)) resources.spawn("AudioPlayer");

    engine::SceneObject* input = world.createObject("InputManager");
    auto* manager = input->addComponent<InputManager>();
    manager->inputType = INPUTTYPE::KEYBOARD;
    manager->keyBoardControls = desktopKeyboardControls();

    registerSceneryTemplates(world);
    const bool inScenery = !scenery.empty() && resources.hasTemplate(scenery);
    if (!scenery.empty() && !inScenery) {
        engine::Log::warning("Training: no scenery \"" + std::string(scenery) +
                             "\"; the gym stands in");
        lightTheGym(world);
    }
    if (inScenery) {
        resources.spawn(scenery, {0.0f, 0.0f, 0.0f}, kNoTurn);
    } else {
        buildTrainingGym(world);
    }
    // The fighter stands right of centre facing left, the way every attack is thrown, with
    // the dummy in front and props within a few steps either way. In a level's scenery the
    // fighter takes the level's starting place.
    const glm::vec3 start = inScenery ? glm::vec3(0.0f) : glm::vec3(1.4f, 0.0f, 0.5f);
    engine::SceneObject* fighter =
        resources.spawn(fighterTemplateName(chosenFighter(world, roster)), start, kNoTurn);
    // Sparring partners can put the fighter on the floor.
    if (auto* combat = fighter ? fighter->getComponent<PlayerCombat>() : nullptr)
        combat->KnockDownAllowed = true;
    if (!inScenery) {
        resources.spawn(props::kTrainingDummy, {0.2f, 0.0f, 0.5f}, kNoTurn);
        resources.spawn(props::kCrate, {-3.8f, 0.0f, 1.6f}, kNoTurn);
        resources.spawn(props::kBarrel, {-5.4f, 0.0f, -1.4f}, kNoTurn);
        resources.spawn(props::kCrate, {5.2f, 0.0f, 2.2f}, kNoTurn);
        resources.spawn(props::kTrashCan, {4.6f, 0.0f, -2.0f}, kNoTurn);
    }
    // Sparring: "e" or the button sends a group of enemies, with knives and stones about.
    registerEnemyTemplates(world);
    addEnemySparring(world);

    buildFollowCameraRig(world);
    engine::SceneObject* controls = buildFightControls(world);
    std::vector<ControlsHelpRow> helpRows = ControlsHelpPanel::desktopLayout();
    helpRows.push_back({"E", "Send in sparring partners"});
    helpRows.push_back({"R", "Start the yard again"});

    // The yard pauses, helps and restarts like a level, without a level's results.
    IngameHudParts hud;
    hud.canvas = engine::createCanvas(world, "InGameGui", kYardHudSortOrder);
    hud.canvas->setTag(IngameGui::kTag);
    hud.isLevel = false;
    hud.fightControls = controls;
    hud.roster = &roster;
    hud.homeStandIn = kTrainingSceneName;
    hud.helpRows = helpRows;
    buildIngameHud(world, hud);
    ControlsHelpPanel::create(world, std::move(helpRows));
}

}  // namespace

void buildTrainingScene(engine::World& world) {
    buildYard(world, {});
}

void buildSceneryPreview(engine::World& world, std::string_view scenery) {
    buildYard(world, scenery);
}
