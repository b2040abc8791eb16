#include "game/fighters/FighterTemplates.h"

#include <memory>

#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectTemplates.h"
#include "game/effects/MagicKickEffects.h"
#include "game/fighters/FighterDataReader.h"
#include "game/fighters/FighterModelFacing.h"
#include "game/fighters/HandProps.h"
#include "game/fighters/PlayerAnimatorController.h"
#include "game/fighters/UnitModel.h"
#include "game/rigs/HumanoidRig.h"
#include "game/rigs/RigJoints.h"
#include "game/rigs/UnitBody.h"

namespace {

// The wall walk reads as a quick side-step round the fighter, about a second long.
constexpr float kWallWalkSpeed = 2.5f;

engine::SceneObject* findJoint(engine::SceneObject* root, std::string_view name) {
    if (root->name() == name) return root;
    for (engine::Transform* c : root->transform().children())
        if (engine::SceneObject* f = findJoint(&c->object(), name)) return f;
    return nullptr;
}

engine::SceneObject* marker(engine::World& world, const char* name, engine::SceneObject* parent,
                            glm::vec3 at) {
    engine::SceneObject* m = world.createObject(name, parent);
    m->transform().setLocalPosition(at);
    return m;
}

engine::SceneObject* buildFighter(engine::World& world, const FighterData& f, const FighterGun& gun,
                                  const engine::ControllerPtr& controller,
                                  const engine::ControllerPtr& gunController) {
    const float h = 1.8f * f.look.height;
    engine::SceneObject* player = world.createObject("Player");
    player->setTag("Player");
    player->setLayer(engine::Layers::index("Player"));

    auto* state = player->addComponent<UnitState>();
    auto* health = player->addComponent<HealthSystem>();
    health->MaxHp = f.toughness.maxHp;
    health->CurrentHp = f.toughness.maxHp;
    health->PlayerName = f.name;

    addUnitBody(*player, h, 0.3f * f.look.bulk, 70.0f * f.look.bulk);

    auto* movement = player->addComponent<PlayerMovement>();
    movement->walkSpeed = f.movement.walkSpeed;
    movement->runSpeed = f.movement.runSpeed;
    movement->ZSpeed = f.movement.ZSpeed;
    movement->JumpForce = f.movement.JumpForce;
    movement->AirAcceleration = f.movement.AirAcceleration;
    movement->AirMaxSpeed = f.movement.AirMaxSpeed;
    movement->landRecoveryTime = f.movement.landRecoveryTime;
    movement->jumpUpVoice = f.movement.jumpUpVoice;
    movement->jumpLandVoice = f.movement.jumpLandVoice;
    movement->CollisionLayer = engine::LayerMask::of({"Environment", "Default"});
    // An arena may keep its edges on a layer of their own that only the fighter meets.
    movement->CollisionLayer =
        movement->CollisionLayer | engine::LayerMask::layer(engine::Layers::index("ArenaEdge"));

    auto* combat = player->addComponent<PlayerCombat>();
    applyFighterData(*combat, f);
    // Shooting levels swap in the controller with the shot and hand the fighter the pistol.
    combat->GunAnimator = gunController;
    Weapon pistol;
    pistol.weaponName = "Gun";
    pistol.timesToUse = gun.timesToUse;
    pistol.degenerateType = DEGENERATETYPE::DEGENERATEONUSE;
    pistol.damageObject = gun.attack;
    pistol.useSound = gun.useSound;
    combat->Gun = pistol;

    // The model faces the fighter's side: `Right`, down -x, until the fight turns it.
    const auto [model, animator, bridge] = buildUnitModel(
        world, f.look, player, FighterModelFacing::yawFor(-1), controller, effects::kDustLand);
    model->addComponent<FighterModelFacing>();
    state->Player_Animator = animator;

    // Points the special moves place enemies at, in front of the model so they turn with it.
    state->point_for_Grab = marker(world, "GrabPoint", model, {0.0f, 0.0f, 0.7f});
    state->Pos_For_Enemy_Magic_Kick = marker(world, "MagicKickPoint", model, {0.0f, 0.0f, 2.6f});
    state->move_Position = marker(world, "MovePosition", model, {0.0f, 0.0f, 1.2f});
    const MagicKickEffects kick = buildMagicKickEffects(world, player, h);
    combat->Partical_JXt_After_Button = kick.afterButton;
    combat->Partical_At_Player_Pos = kick.atPlayer;
    combat->Partical_At_Enemy = kick.atEnemy;
    combat->Partical_After_Player_Reached = kick.afterReached;
    combat->BulletSpawnPos = marker(world, "BulletSpawnPos", model, {0.0f, 0.72f * h, 0.6f});
    combat->Knee_Point = marker(world, "KneePoint", model, {0.0f, 0.3f * h, 0.45f});
    // Where an attacker from behind is walked round to, and where one in front would go:
    // fixed to the fighter's sides of the street, a step towards the camera so the walk
    // passes in front of the fighter instead of through it.
    state->Front_Wall_Pos = marker(world, "FrontWallPos", player, {-1.3f, 0.0f, 1.6f});
    state->Back_Wall_Pos = marker(world, "BackWallPos", player, {1.3f, 0.0f, 1.6f});
    combat->speed = kWallWalkSpeed;

    if (engine::SceneObject* hand = findJoint(model, rig::kHandR)) {
        combat->weaponBone = hand;
        const HandProps props = buildHandProps(world, hand);
        combat->SwordInHand = props.sword;
        combat->BaseBallBatInHand = props.bat;
        combat->GunInHand = props.gun;
    }
    // The off hand, so a sword or bat level's weapon and the chosen one never share a fist.
    if (engine::SceneObject* offHand = findJoint(model, rig::kHandL))
        equipChosenWeapons(world, animator->object(), *offHand);
    return player;
}

}  // namespace

std::string fighterTemplateName(int number) {
    return "Fighter" + std::to_string(number);
}

void applyFighterData(PlayerCombat& c, const FighterData& f) {
    const FighterAttacks& a = f.attacks;
    c.PunchCombo = a.PunchCombo;
    c.KickCombo = a.KickCombo;
    c.GRABCOMBO = a.GRABCOMBO;
    c.BaseBallBat_Attack = a.BaseBallBat_Attack;
    c.SwordAttack = a.SwordAttack;
    c.grabCombo = a.grabCombo;
    c.MAGICKICK = a.MAGICKICK;
    c.JumpKickData = a.JumpKickData;
    c.GroundPunchData = a.GroundPunchData;
    c.GroundKickData = a.GroundKickData;
    c.RunningPunch = a.RunningPunch;
    c.RunningKick = a.RunningKick;
    c.BoxingPunch1 = a.BoxingPunch1;
    c.BoxingPunch2 = a.BoxingPunch2;
    c.BoxingPunch3 = a.BoxingPunch3;
    c.BoxingPunch4 = a.BoxingPunch4;
    c.BoxingPunch5 = a.BoxingPunch5;
    const FighterToughness& t = f.toughness;
    c.hitRecoveryTime = t.hitRecoveryTime;
    c.hitKnockBackForce = t.hitKnockBackForce;
    c.knockdownHitCount = t.knockdownHitCount;
    c.KnockdownUpForce = t.KnockdownUpForce;
    c.KnockbackForce = t.KnockbackForce;
    c.KnockdownStandUpTime = t.KnockdownStandUpTime;
    c.hitVoiceSFX = t.hitVoiceSFX;
    c.knockdownVoiceSFX = t.knockdownVoiceSFX;
    c.deathVoiceSFX = t.deathVoiceSFX;
    c.defenceHitSFX = t.defenceHitSFX;
    c.dropSFX = t.dropSFX;
}

void registerFighterTemplates(engine::World& world, const FighterRoster& roster) {
    engine::Resources& resources = world.system<engine::Resources>();
    for (const FighterData& f : roster.fighters) {
        // Built once: every copy of the fighter shares its controllers and clips.
        auto data = std::make_shared<const FighterData>(f);
        auto gun = std::make_shared<const FighterGun>(roster.gun);
        engine::ControllerPtr controller = buildPlayerController(f);
        engine::ControllerPtr gunController = buildGunController(f, roster.gun);
        resources.registerTemplate(fighterTemplateName(f.number),
                                   [data, gun, controller, gunController](engine::World& w) {
                                       return buildFighter(w, *data, *gun, controller,
                                                           gunController);
                                   });
    }
}

FighterRoster registerFighterTemplates(engine::World& world) {
    FighterRoster roster = readFighterRoster(kFightersDataFile, gameFighterNameChecks());
    registerFighterTemplates(world, roster);
    return roster;
}
