/*
 * Builds the 3D set behind the fighter panel and returns the handles the panel needs to drive it.
 * Everything hangs below one root that starts off, so turning the root on or off brings out or
 * hides the camera, the fighters and the weapons together. Fighters stand on a turntable and get a
 * drop component, an animator and a sound source; weapons share one spot on a stand and turn
 * there. Each fighter and weapon also starts off on its own, so showing one takes both the root
 * and that object. Fighters and weapons are reached by number, with index 0 unused.
 */
#include "game/shop/SelectionStage.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/effects/EffectTemplates.h"
#include "game/fighters/LocomotionClips.h"
#include "game/fighters/Pose.h"
#include "game/rigs/HumanoidRig.h"
#include "game/rigs/WeaponModels.h"
#include "game/shop/StageParts.h"
#include "game/sounds/SoundCatalogue.h"
#include "menus/characer_selection_env.h"
#include "sound/AudioGroups.h"

namespace {

// Far from the menu's own view, so neither ever sees the other.
const glm::vec3 kStageAt{200.0f, 0.0f, 0.0f};
constexpr int kStageCameraDepth = 5;  // above the menu camera while the stage is out

engine::ControllerPtr stageController(FightStyle style) {
    auto c = std::make_shared<engine::AnimatorController>("selection-stage");
    // This one flag drives the sequence: false means falling, true means touched down.
    c->addBool(StageDrop::Param::land.str());
    c->state("Fall", buildFallClip(style));
    c->state("Land", buildLandClip(style));
    c->state("Idle", buildIdleClip(style));
    c->transition("Fall", "Land").whenBool(StageDrop::Param::land.str(), true).blend(0.05f);
    // The landing clip plays to its end before the idle, so this step waits for no flag.
    c->transition("Land", "Idle").onClipEnd().blend(0.15f);
    // Clearing the flag leads back to the fall from whatever state is playing, so a fighter
    // brought out again can repeat its drop.
    c->anyState("Fall").whenBool(StageDrop::Param::land.str(), false);
    return c;
}

engine::SceneObject* stageFighter(engine::World& world, const FighterData& f,
                                  engine::SceneObject* turntable) {
    // The holder carries the tag, the sound and the drop, while the body with its animator hangs
    // below it, which keeps the holder's placement apart from the animated pose.
    engine::SceneObject* holder =
        world.createObject("StageFighter" + std::to_string(f.number), turntable);
    holder->setTag(characer_selection_env::kFighterTag);
    holder->setActive(false);
    engine::SceneObject* model = buildHumanoid(world, f.look, holder);
    auto* animator = model->addComponent<engine::Animator>();
    animator->setController(stageController(fightStyleFromName(f.style)));
    auto* sound = holder->addComponent<engine::AudioSource>();
    sound->outputGroup = AudioGroups::kEffects;
    auto* drop = holder->addComponent<StageDrop>();
    drop->animator.reset(animator);
    drop->dustEffect = std::string(effects::kDustLand);
    // The catalogue is optional: without it the landing sound is simply not set, and the stage is
    // still built.
    if (SoundCatalogue* sounds = world.service<SoundCatalogue>())
        drop->landSound = sounds->clip("Drop");
    return holder;
}

}  // namespace

SelectionStage buildSelectionStage(engine::World& world, const FighterRoster& roster) {
    // The templates are registered first because the fighters' drops refer to the dust effect by
    // name.
    registerEffectTemplates(world);
    SelectionStage stage;
    stage.root = world.createObject("SelectionStage");
    stage.root->transform().setPosition(kStageAt);
    stage.root->setActive(false);

    engine::SceneObject* cameraObject = world.createObject("StageCamera", stage.root);
    // Off to the right, so the fighter stands over its name card left of the weapon card.
    cameraObject->transform().setLocalPosition({0.88f, 1.45f, -4.6f});
    // Over the 4.6 units to the turntable, a tilt of 8 degrees lowers the line of sight by about
    // 0.65, from 1.45 to roughly 0.8, about the middle of a standing fighter.
    cameraObject->transform().setLocalEulerAngles({8.0f, 0.0f, 0.0f});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->depth = kStageCameraDepth;
    camera->fieldOfView = 42.0f;
    camera->clearColour = {0.09f, 0.05f, 0.16f, 1.0f};

    // The floor, a round turntable with a gold rim, and a back wall of light strips.
    engine::addMeshPart(world, stage.root, "Floor", engine::makeBox({14.0f, 0.1f, 12.0f}),
                        {0.0f, -0.06f, 2.0f}, {0.16f, 0.12f, 0.22f, 1});
    stage.turntable = world.createObject("Turntable", stage.root);
    // The top disc is 0.13 narrower in radius than this rim and ends 0.03 higher, so a ring of
    // gold stays visible around it.
    engine::addMeshPart(world, stage.turntable, "Rim", engine::makeCylinder(1.25f, 0.12f, 48),
                        {0.0f, -0.02f, 0.0f}, {0.95f, 0.72f, 0.22f, 1});
    engine::addMeshPart(world, stage.turntable, "Top", engine::makeCylinder(1.12f, 0.14f, 48),
                        {0.0f, 0.0f, 0.0f}, {0.3f, 0.26f, 0.4f, 1});
    // The five strips are spaced evenly from x -3.2 to 3.2, and their glow alternates, with pink
    // on the even ones and blue on the odd.
    for (int i = 0; i < 5; ++i) {
        auto* strip = engine::addMeshPart(world, stage.root, "LightStrip",
                                          engine::makeBox({0.12f, 3.2f, 0.1f}),
                                          {-3.2f + 1.6f * i, 1.6f, 4.5f}, {0.9f, 0.3f, 0.6f, 1});
        strip->emissive = i % 2 ? glm::vec3(0.2f, 0.5f, 0.9f) : glm::vec3(0.9f, 0.25f, 0.55f);
    }

    stage.env = stage.root->addComponent<characer_selection_env>();
    // The empty entry at index 0 makes fighter 1 the entry at index 1, which relies on the roster
    // being in number order.
    stage.env->characters.resize(1);
    for (const FighterData& f : roster.fighters)
        stage.env->characters.emplace_back(stageFighter(world, f, stage.turntable));

    // The weapon stand to the fighter's side, each weapon on it upright and turning.
    engine::SceneObject* stand = world.createObject("WeaponStand", stage.root);
    stand->transform().setLocalPosition({1.2f, 0.0f, 0.8f});
    engine::addMeshPart(world, stand, "Pedestal", engine::makeCylinder(0.22f, 0.7f, 24),
                        {0.0f, 0.35f, 0.0f}, {0.24f, 0.22f, 0.3f, 1});
    // The cap reaches from about 0.695 to 0.745, slightly overlapping the pedestal's top at 0.7 so
    // that no gap shows.
    auto* cap = engine::addMeshPart(world, stand, "Cap", engine::makeCylinder(0.26f, 0.05f, 24),
                                    {0.0f, 0.72f, 0.0f}, {0.95f, 0.72f, 0.22f, 1});
    cap->emissive = {0.35f, 0.25f, 0.05f};
    for (int n = 1; n <= kWeaponCount; ++n) {
        engine::SceneObject* holder = world.createObject("ShownWeapon" + std::to_string(n), stand);
        holder->transform().setLocalPosition({0.0f, 0.9f, 0.0f});
        // The spin sits on the holder and the tilt on the model below it, so the weapon turns
        // about the upright axis however the model is tilted.
        holder->addComponent<StageSpin>();
        engine::SceneObject* model = buildWeaponModel(world, n, holder);
        // Upright on the stand, grip low, and a little bigger than in a hand.
        model->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        // Weapons that fire are raised by 0.1 and enlarged 2.6 times; the others sit 0.05 lower
        // than the holder and grow only 1.15 times.
        model->transform().setLocalPosition({0.0f, weaponFires(n) ? 0.1f : -0.05f, 0.0f});
        model->transform().setLocalScale(glm::vec3(weaponFires(n) ? 2.6f : 1.15f));
        holder->setActive(false);
        // Stored under the weapon's own number, which is why the array has one entry more than
        // there are weapons.
        stage.weapons[n] = holder;
    }
    return stage;
}
