/*
 * Carries animation events from a fighter's model to the unit that owns it, and parameter changes
 * the other way to the animator. The unit is the model's parent object; its PlayerCombat or
 * IEnemyUnit component is looked up at each event, so one class serves both sides and an event
 * with no matching component is dropped. Pushes and the fade-out run as routines spread over
 * physics steps or frames. Some events work in pairs through shared state: SlowMoAttack lowers the
 * time scale that Allow_Attack restores, and Enable_Cameras blocks the fight buttons that
 * OFF_ScondCamera opens again.
 */
#include "combat/UnitAnimator.h"

#include <cmath>

#include <glm/common.hpp>

#include "arena/IEnemyUnit.h"
#include "arena/LevelMessages.h"
#include "arena/Projectile.h"
#include "arena/ProjectileSpawnPos.h"
#include "combat/MathUtilities.h"
#include "combat/PlayerCombat.h"
#include "combat/UIJoystick.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/ExposedFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "sound/GlobalAudioPlayer.h"

namespace {

// Accepts null, so callers can pass unit() straight in even when the model has no parent.
PlayerCombat* playerOf(engine::SceneObject* unit) {
    return unit ? unit->getComponent<PlayerCombat>() : nullptr;
}

IEnemyUnit* enemyOf(engine::SceneObject* unit) {
    return unit ? unit->getComponent<IEnemyUnit>() : nullptr;
}

}  // namespace

void UnitAnimator::bindOperations(engine::Operations<UnitAnimator>& ops) {
    // Names in Op reach a method only through this table, so a new clip event needs an entry here
    // as well as in the header. The direction is also exposed, as a field.
    ops.bind<&UnitAnimator::SetAnimatorTrigger>(Op::SetAnimatorTrigger)
        .bind<&UnitAnimator::Ready>(Op::Ready)
        .bind<&UnitAnimator::Check4Hit>(Op::Check4Hit)
        .bind<&UnitAnimator::ShowHitEffect>(Op::ShowHitEffect)
        .bind<&UnitAnimator::ShowDefendEffect>(Op::ShowDefendEffect)
        .bind<&UnitAnimator::ShowDustEffectLand>(Op::ShowDustEffectLand)
        .bind<&UnitAnimator::ShowDustEffectJump>(Op::ShowDustEffectJump)
        .bind<&UnitAnimator::PlaySFX>(Op::PlaySFX)
        .bind<&UnitAnimator::AddForce>(Op::AddForce)
        .bind<&UnitAnimator::StartFlicker>(Op::StartFlicker)
        .bind<&UnitAnimator::CamShake>(Op::CamShake)
        .bind<&UnitAnimator::SpawnProjectile>(Op::SpawnProjectile)
        .bind<&UnitAnimator::OFF_ScondCamera>(Op::OFF_ScondCamera)
        .bind<&UnitAnimator::Disable_Cameras>(Op::Disable_Cameras)
        .bind<&UnitAnimator::Enable_Cameras>(Op::Enable_Cameras)
        .bind<&UnitAnimator::SlowMoAttack>(Op::SlowMoAttack)
        .bind<&UnitAnimator::Allow_Attack>(Op::Allow_Attack)
        .bind<&UnitAnimator::HideShoulder_BaseBallBat>(Op::HideShoulder_BaseBallBat)
        .bind<&UnitAnimator::ShowShoulder_BaseBallBat>(Op::ShowShoulder_BaseBallBat)
        .bind<&UnitAnimator::Set_Enemy_Pose_For_Magic_Kick>(Op::Set_Enemy_Pose_For_Magic_Kick)
        .bind<&UnitAnimator::Reset_After_Magic_Kick>(Op::Reset_After_Magic_Kick)
        .bind<&UnitAnimator::Call_DOAttack>(Op::Call_DOAttack)
        .bind<&UnitAnimator::Set_Enemy_POs_Magic_Kick>(Op::Set_Enemy_POs_Magic_Kick)
        .bind<&UnitAnimator::Make_Enemy_Idle_If_Not_Attacked>(Op::Make_Enemy_Idle_If_Not_Attacked)
        .bind<&UnitAnimator::Check_For_Grab_Make_Idle_ENEMY_PLAYER>(
            Op::Check_For_Grab_Make_Idle_ENEMY_PLAYER)
        .field<&UnitAnimator::currentDirection>("currentDirection");
}

void UnitAnimator::awake() {
    // An animator assigned beforehand is kept; otherwise the one on this same object is used.
    if (!animator) animator = object().getComponent<engine::Animator>();
    engine::SceneObject* parent = unit();
    // Read once here: Check4Hit goes by this cached flag, so retagging the unit later, as on
    // death, does not change which side the model counts as.
    isplayer = parent && parent->compareTag("Player");
    currentDirection = DIRECTION::Right;
    _GameStarter = world().findWithTag("GameStarter");
}

void UnitAnimator::SetAnimatorTrigger(const std::string& name) {
    if (animator) animator->setTrigger(engine::Name(name));
}

void UnitAnimator::SetAnimatorBool(const std::string& name, bool value) {
    if (animator) animator->setBool(engine::Name(name), value);
}

void UnitAnimator::SetAnimatorFloat(const std::string& name, float value) {
    if (animator) animator->setFloat(engine::Name(name), value);
}

bool UnitAnimator::GetAnimatorBool(const std::string& name) const {
    return animator && animator->getBool(engine::Name(name));
}

void UnitAnimator::Ready() {
    engine::SceneObject* parent = unit();
    // The enemy side is tried first and returns, so the grab test below concerns the fighter
    // alone.
    if (IEnemyUnit* enemy = enemyOf(parent)) {
        enemy->Ready();
        return;
    }
    PlayerCombat* player = playerOf(parent);
    if (!player) return;
    // The grab chain ends only through its own delayed step.
    const UnitState* state = parent->getComponent<UnitState>();
    if (state && state->currentState == UNITSTATE::GRABCOMBO) return;
    player->Ready();
}

void UnitAnimator::Check4Hit() {
    engine::SceneObject* parent = unit();
    // The cached flag decides which component is expected, so a missing one is logged under the
    // right name instead of the event vanishing silently.
    if (isplayer) {
        if (PlayerCombat* player = playerOf(parent)) {
            player->CheckForHit();
            return;
        }
        engine::Log::warning("Check4Hit: no PlayerCombat component on " +
                             (parent ? parent->name() : object().name()));
        return;
    }
    if (IEnemyUnit* enemy = enemyOf(parent)) {
        enemy->CheckForHit();
        return;
    }
    engine::Log::warning("Check4Hit: no EnemyAI component on " +
                         (parent ? parent->name() : object().name()));
}

// Shared by the four effect events. An empty name or one without a loaded template simply shows
// nothing; otherwise the effect appears unrotated, height units above the model's origin.
void UnitAnimator::spawnEffect(const std::string& name, float height) {
    if (name.empty()) return;
    engine::Resources& resources = world().system<engine::Resources>();
    if (!resources.hasTemplate(name)) return;
    resources.spawn(name, transform().position() + glm::vec3(0.0f, height, 0.0f),
                    glm::quat(1, 0, 0, 0));
}

void UnitAnimator::ShowHitEffect() {
    spawnEffect(HitEffect, kHitEffectHeight);
}

void UnitAnimator::ShowDefendEffect() {
    spawnEffect(DefendEffect, kDefendEffectHeight);
}

void UnitAnimator::ShowDustEffectLand() {
    spawnEffect(DustEffectLand, kDustHeight);
}

void UnitAnimator::ShowDustEffectJump() {
    spawnEffect(DustEffectJump, kDustHeight);
}

void UnitAnimator::PlaySFX(const std::string& sfxName) {
    GlobalAudioPlayer::PlaySFXAtPosition(sfxName, transform().position() + glm::vec3(0, 1, 0));
}

void UnitAnimator::AddForce(float force) {
    startRoutine("push", push(force));
}

engine::Routine UnitAnimator::push(float force) {
    // Taken once, so a fighter that turns during the push still slides the way it faced at the
    // start.
    const float facing = facingSign(currentDirection);
    engine::SceneObject* parent = unit();
    engine::Ref<engine::Rigidbody> body =
        parent ? parent->getComponent<engine::Rigidbody>() : nullptr;
    if (!body) co_return;
    float t = 0.0f;
    // With a 0.02 s physics step t grows by 0.16 a pass, so seven passes run, at t = 0 to 0.96;
    // the duration rounds up to whole steps.
    while (t < 1.0f) {
        co_await engine::nextFixedStep();
        // The body may have been destroyed during the wait, so it is tested again after each one.
        if (!body) co_return;
        // Eases from the push's speed to the body's own vertical speed.
        const float along =
            glm::mix(force, body->velocity().y, MathUtilities::Sinerp(0.0f, 1.0f, t));
        // Overwrites the whole velocity: while the push runs, vertical and depth movement are
        // zeroed at each step, and the push acts along world x only.
        body->setVelocity({facing * along, 0.0f, 0.0f});
        // One pass per physics step, so the push lasts 1/8 s of physics time whatever the
        // frame rate.
        t += world().time().fixedDeltaTime * kPushSpeed;
    }
}

void UnitAnimator::StartFlicker(float delayBeforeStart) {
    startRoutine("flicker", flicker(delayBeforeStart));
}

// Waits, blinks the model for about two seconds, then destroys the whole unit. Callers must not
// count on the unit once this has been started.
engine::Routine UnitAnimator::flicker(float delayBeforeStart) {
    co_await engine::waitSeconds(delayBeforeStart);
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    for (engine::MeshRenderer* r : object().getComponentsInChildren<engine::MeshRenderer>(true))
        renderers.emplace_back(r);
    // The parent goes, taking the model with it; a model without a parent removes itself.
    engine::SceneObject* body = unit() ? unit() : &object();
    // With nothing to blink the body is removed as soon as the delay is over.
    if (renderers.empty()) {
        world().destroy(body);
        co_return;
    }
    float t = 0.0f;
    while (t < 1.0f) {
        // Blinks faster and faster as the body fades out.
        const float frequency = glm::mix(15.0f, 35.0f, MathUtilities::Coserp(0.0f, 1.0f, t));
        // The sign of the sine gives an on or off state, not a gradual fade: positive shows the
        // renderers, zero or negative hides them.
        const bool shown = std::sin(frequency * static_cast<float>(world().time().time)) > 0.0f;
        for (auto& r : renderers) {
            if (r) r->setEnabled(shown);
        }
        // Half the frame time is added, so t needs two seconds to reach 1.
        t += world().time().deltaTime * 0.5f;
        co_await engine::nextFrame();
    }
    // The last blink may have left them visible, so they are hidden before the body goes.
    for (auto& r : renderers) {
        if (r) r->setEnabled(false);
    }
    world().destroy(body);
}

void UnitAnimator::CamShake(float intensity) {
    if (engine::SceneObject* camera = world().findWithTag("MainCamera"))
        camera->sendMessage(LevelMessages::Shake, intensity);
}

// The name passed by the clip is ignored: the weapon in hand decides what is thrown or fired.
void UnitAnimator::SpawnProjectile(const std::string&) {
    PlayerCombat* player = playerOf(unit());
    if (!player) return;
    engine::Log::info("here in spawning");
    // The start point is chosen by priority: a ProjectileSpawnPos marker under the weapon bone
    // wins over BulletSpawnPos, which wins over the fighter's own position.
    glm::vec3 at = player->BulletSpawnPos ? player->BulletSpawnPos->transform().position()
                                          : player->transform().position();
    if (player->weaponBone) {
        if (auto* marker = player->weaponBone->getComponentInChildren<ProjectileSpawnPos>())
            at = marker->transform().position();
    }
    Weapon* weapon = player->GetCurrentWeapon();
    if (!weapon) return;
    engine::Log::info(weapon->weaponName);
    std::string templateName;
    if (weapon->weaponName == "Knife") templateName = "ProjectileKnife";
    if (weapon->weaponName == "Rock") templateName = "ProjectileStone";
    if (weapon->weaponName == "Gun") {
        engine::Log::info("bullet instantiated");
        templateName = "ProjectileBullet";
    }
    engine::Resources& resources = world().system<engine::Resources>();
    // A weapon with any other name leaves templateName empty, so nothing is spawned for it.
    if (templateName.empty() || !resources.hasTemplate(templateName)) return;
    engine::SceneObject* copy = resources.spawn(templateName, at, glm::quat(1, 0, 0, 0));
    if (!copy) return;
    if (auto* projectile = copy->getComponent<Projectile>()) {
        // The projectile takes the combat component's direction, not the one stored on this model.
        projectile->direction = player->currentDirection;
        projectile->SetDamage(weapon->damageObject);
    }
}

void UnitAnimator::Enable_Cameras() {
    PlayerCombat* player = playerOf(unit());
    if (!player) return;
    // Done before a camera is chosen, so touches are blocked even when the list for this side
    // turns out empty.
    player->setFightButtonsTakeTouches(false);
    engine::Log::info("enabling camera");
    // Only Right and Left have cameras; any other direction leaves the view unchanged.
    const auto* cams = player->currentDirection == DIRECTION::Right  ? &player->SecondCams_Right
                       : player->currentDirection == DIRECTION::Left ? &player->Second_Cams_Left
                                                                     : nullptr;
    if (!cams || cams->empty()) return;
    // The result is used as an index, so for three cameras it has to be 0, 1 or 2; the empty list
    // was turned away above.
    const auto& pick = (*cams)[engine::Random::range(0, static_cast<int>(cams->size()))];
    if (pick) pick->setActive(true);
}

void UnitAnimator::Disable_Cameras() {
    engine::Log::info("disabling camera");
    if (PlayerCombat* player = playerOf(unit())) player->Disable_Cameras();
}

void UnitAnimator::OFF_ScondCamera() {
    PlayerCombat* player = playerOf(unit());
    if (!player || !player->SecondCamera) return;
    // The cut cameras go off before the main one comes on, and the buttons take touches again
    // last. Without a SecondCamera none of this happens.
    Disable_Cameras();
    if (player->MainCamera) player->MainCamera->setActive(true);
    player->setFightButtonsTakeTouches(true);
}

void UnitAnimator::SlowMoAttack() {
    PlayerCombat* player = playerOf(unit());
    if (!player || !player->enemyIsGoingToDead) return;
    // Clearing the flag makes the slow motion a one-off: later events do nothing until the flag is
    // set again.
    player->enemyIsGoingToDead = false;
    // At 0.3 one second of game time takes about 3.3 real seconds, and it stays so until
    // Allow_Attack resets it.
    world().time().timeScale = kFinishingBlowTimeScale;
}

void UnitAnimator::Allow_Attack() {
    // Normal speed comes back only while the game counts as started; the attack flags below are
    // set either way.
    if (engine::exposedBool(_GameStarter.get(), "IsGameStarted")) world().time().timeScale = 1.0f;
    if (PlayerCombat* player = playerOf(unit())) {
        player->CanAttack = true;
        player->CanAttackNext = true;
    }
}

void UnitAnimator::Set_Enemy_Pose_For_Magic_Kick() {
    engine::SceneObject* target = world().findWithTag("Enemy");
    IEnemyUnit* enemy = enemyOf(target);
    // Leaving here also skips the fighter's own step at the end, so without a living enemy nobody
    // is posed.
    if (!enemy || enemy->isDeadUnit()) return;
    enemy->TurnToDir(currentDirection);
    if (auto* model = target->getComponentInChildren<UnitAnimator>())
        model->SetAnimatorTrigger("Grabed");
    // On the fighter's model the fighter also stops the victim and places it at the kick.
    if (PlayerCombat* player = playerOf(unit())) player->Set_Enemy_Pose_For_Magic_Kick();
}

// This event and the next three are passed on to PlayerCombat and do nothing on a unit that lacks
// it. This one goes by operation name, the others by direct call.
void UnitAnimator::Call_DOAttack() {
    if (PlayerCombat* player = playerOf(unit()))
        player->callOperation(PlayerCombat::SpecialOp::Call_DOAttack);
}

void UnitAnimator::Set_Enemy_POs_Magic_Kick() {
    if (PlayerCombat* player = playerOf(unit())) player->Set_Enemy_POs_Magic_Kick();
}

void UnitAnimator::Make_Enemy_Idle_If_Not_Attacked() {
    if (PlayerCombat* player = playerOf(unit())) player->Make_Enemy_Idle_If_Not_Attacked();
}

void UnitAnimator::Check_For_Grab_Make_Idle_ENEMY_PLAYER() {
    if (PlayerCombat* player = playerOf(unit())) player->Check_For_Grab_Make_Idle_ENEMY_PLAYER();
}

void UnitAnimator::Reset_After_Magic_Kick() {
    engine::Log::info("here i am");
    PlayerCombat* player = playerOf(unit());
    if (!player) return;
    // unit() cannot be null here, since a PlayerCombat was just found on it.
    if (auto* state = unit()->getComponent<UnitState>(); state && state->Player_Animator)
        state->Player_Animator->applyRootMotion = false;
    if (engine::SceneObject* hud = world().findWithTag("ingamegui"))
        hud->sendMessage(LevelMessages::Make_Ui_Buttons_True);
    if (UIJoystick* stick = player->joystick()) {
        // While the stick was locked it ignored the thumb being lifted, so the knob may still sit
        // off centre. This starts its glide home, which also sends the zero direction that stops
        // the fighter.
        stick->returnToStartPos = true;
        stick->Stop_JoyStick_During_Grab = false;
    }
    player->Can_Get_Hit = true;
}
