// The defensive half of the fighter: holding the guard blocks blows from the front; a blow
// that lands costs hit points and staggers, and the third in quick succession, one in the air
// or one that demands it knocks the fighter down. At zero hit points the fighter dies, the
// enemies stop and the level is lost a moment later.
#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "arena/EnemyRegistry.h"
#include "arena/LevelMessages.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerAnimParameters.h"
#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "sound/GlobalAudioPlayer.h"

using enum UNITSTATE;

namespace {
constexpr float kStaggerPush = 1.5f;     // a stagger pushes this hard, whatever the scene sets
constexpr float kSlideSpeed = 2.0f;      // the slide after landing lasts half a second
constexpr float kLevelLostDelay = 2.5f;  // game seconds from death to the lost level
constexpr int kMaxTakeOffSteps = 50;     // a body held down (a low ceiling) gives up the throw
}  // namespace

void PlayerCombat::bindHitOperations(engine::Operations<PlayerCombat>& ops) {
    ops.bind<static_cast<void (PlayerCombat::*)(bool)>(&PlayerCombat::Defend)>(Op::Defend)
        .bind<&PlayerCombat::Death>(Op::Death)
        .bind<&PlayerCombat::make_game_fail>(Op::make_game_fail)
        .bind<&PlayerCombat::UpdateHitCounter>(Op::UpdateHitCounter)
        .field<&PlayerCombat::isDead>("isDead")
        .field<&PlayerCombat::hitKnockDownCount>("hitKnockDownCount");
}

void PlayerCombat::Defend(bool defend) {
    // The dead take no input.
    if (isDead || !acceptsDefendIn(unitState())) return;
    if (animator) animator->SetAnimatorBool(PlayerAnim::Defend, defend);
    if (defend) {
        // The guard stops the fighter as it goes up; stopping it again every frame would
        // swallow the push a blocked blow gives.
        if (unitState() != DEFEND) SetVelocity(glm::vec3(0.0f));
        if (playerState) playerState->SetState(DEFEND);
        if (animator) animator->SetAnimatorBool(PlayerAnim::Run, false);
    } else if (unitState() == DEFEND && playerState) {
        playerState->SetState(IDLE);
    }
}

void PlayerCombat::Hit(DamageObject& d) {
    if (!Can_Get_Hit) return;

    // Any blow ends slow motion and the cinematic cut and gives the fight buttons back.
    world().time().timeScale = 1.0f;
    callOperation(Reaches::Move_Enemy_Both_Sides);
    setFightButtonsTakeTouches(true);
    Disable_Cameras();

    const UNITSTATE state = unitState();
    if (state == UNITSTATE::GRABCOMBO) return;
    const float now = static_cast<float>(world().time().time);
    if (now < LastHitTime + hitThreshold || !acceptsHitIn(state)) return;

    cancelInvoke();
    if (animator) animator->CamShake(0.1f);

    engine::SceneObject* inflictor = d.inflictor.get();
    if (state == DEFEND && !d.DefenceOverride &&
        (isFacingTarget(inflictor) || blockAttacksFromBehind)) {
        Defend(d);
        return;
    }

    if (animator) animator->SetAnimatorBool(PlayerAnim::Defend, false);
    // The blow cuts short the attack whose clip would have opened the buttons again: the
    // boxing punch and the swings would stay shut for the rest of the fight.
    CanAttack = true;
    CanAttackNext = true;
    UpdateHitCounter();
    LastHitTime = now;
    if (animator) animator->ShowHitEffect();

    if (auto* health = object().getComponent<HealthSystem>()) {
        health->SubstractHealth(d.damage);
        // The death message has already run.
        if (health->CurrentHp == 0) return;
    }

    const glm::vec3 voiceAt = transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
    if ((hitKnockDownCount >= knockdownHitCount || !IsGrounded() || d.knockDown) &&
        unitState() != KNOCKDOWN && KnockDownAllowed) {
        hitKnockDownCount = 0;
        stopRoutine("KnockDownSequence");
        startRoutine("KnockDownSequence", KnockDownSequence(d.inflictor));
        GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, voiceAt);
        GlobalAudioPlayer::PlaySFXAtPosition(knockdownVoiceSFX, voiceAt);
        return;
    }

    if (animator) animator->SetAnimatorTrigger(engine::Random::range(0, 2) == 0 ? "Hit1" : "Hit2");
    SetVelocity(glm::vec3(0.0f));
    if (playerState) playerState->SetState(HIT);
    if (animator) animator->AddForce(isFacingTarget(inflictor) ? -kStaggerPush : kStaggerPush);
    GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, voiceAt);
    GlobalAudioPlayer::PlaySFXAtPosition(hitVoiceSFX, voiceAt);
    invoke(Op::Ready, hitRecoveryTime);
}

void PlayerCombat::Defend(DamageObject& d) {
    if (animator) animator->ShowDefendEffect();
    GlobalAudioPlayer::PlaySFXAtPosition(defenceHitSFX,
                                         transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
    if (animator)
        animator->AddForce(isFacingTarget(d.inflictor.get()) ? -hitKnockBackForce
                                                             : hitKnockBackForce);
}

void PlayerCombat::UpdateHitCounter() {
    const float now = static_cast<float>(world().time().time);
    if (now - LastHitTime < static_cast<float>(hitKnockDownResetTime)) {
        ++hitKnockDownCount;
    } else {
        hitKnockDownCount = 1;
    }
    LastHitTime = now;
}

engine::Routine PlayerCombat::KnockDownSequence(engine::ObjectRef inflictor) {
    if (playerState) playerState->SetState(KNOCKDOWN);
    callOperation(Reaches::Move_Enemy_Both_Sides);
    if (animator) animator->stopAllRoutines();
    co_await engine::nextFixedStep();

    const float x = transform().position().x;
    const int dir = inflictor && inflictor->transform().position().x > x ? 1 : -1;
    currentDirection = static_cast<DIRECTION>(dir);
    if (auto* movement = object().getComponent<PlayerMovement>()) {
        movement->CancelJump();
        movement->SetDirection(currentDirection);
    }
    if (animator) animator->SetAnimatorTrigger(PlayerAnim::KnockDown_Up);

    // Thrown away from the attacker: up off the floor, over the top of the arc, down again.
    for (int step = 0; rb && IsGrounded() && step < kMaxTakeOffSteps; ++step) {
        SetVelocity({KnockbackForce * static_cast<float>(-dir), KnockdownUpForce, 0.0f});
        co_await engine::nextFixedStep();
    }
    while (rb && rb->velocity().y >= 0.0f && !IsGrounded())
        co_await engine::nextFixedStep();
    if (animator) animator->SetAnimatorTrigger(PlayerAnim::KnockDown_Down);
    while (rb && !IsGrounded())
        co_await engine::nextFixedStep();

    if (animator) {
        animator->SetAnimatorTrigger(PlayerAnim::KnockDown_End);
        animator->CamShake(0.3f);
        animator->ShowDustEffectLand();
    }
    GlobalAudioPlayer::PlaySFXAtPosition(dropSFX, transform().position());

    float t = 0.0f;
    const glm::vec3 from = rb ? rb->velocity() : glm::vec3(0.0f);
    while (rb && t < 1.0f) {
        const float vy = rb->velocity().y;
        const glm::vec3 start{
            from.x,
            vy + world().system<engine::PhysicsWorld>().gravity().y * world().time().fixedDeltaTime,
            from.z};
        SetVelocity(glm::mix(start, glm::vec3(0.0f, vy, 0.0f), t));
        t += world().time().deltaTime * kSlideSpeed;
        co_await engine::nextFrame();
    }
    SetVelocity(glm::vec3(0.0f));
    co_await engine::waitSeconds(KnockdownTimeout);

    if (animator) animator->SetAnimatorTrigger(PlayerAnim::StandUp);
    if (playerState) playerState->SetState(STANDUP);
    co_await engine::waitSeconds(KnockdownStandUpTime);
    if (playerState) playerState->SetState(IDLE);
}

void PlayerCombat::Death() {
    if (isDead) return;
    for (auto& mesh : MeshToBeOn) {
        if (mesh) mesh->setActive(true);
    }
    if (MyCamera) MyCamera->setActive(false);

    isDead = true;
    stopAllRoutines();
    if (animator) animator->stopAllRoutines();
    cancelInvoke();

    SetVelocity(glm::vec3(0.0f));
    GlobalAudioPlayer::PlaySFXAtPosition(deathVoiceSFX,
                                         transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
    if (animator) animator->SetAnimatorBool(PlayerAnim::Death, true);

    EnemyRegistry::PlayerHasDied();
    SetVelocity(glm::vec3(0.0f));
    if (animator) animator->SetAnimatorBool(PlayerAnim::Death, true);
    EnemyRegistry::DisableAllEnemyAIs();

    if (engine::SceneObject* starter = world().findWithTag("GameStarter"))
        starter->sendMessage(LevelMessages::PlayBellSound);
    startRoutine("levelfail", levelfail());
}

engine::Routine PlayerCombat::levelfail() {
    co_await engine::waitSeconds(kLevelLostDelay);
    make_game_fail();
}

void PlayerCombat::make_game_fail() {
    // The level controller lives on the HUD object; without one (the training ground) the
    // loss has nobody to report to.
    if (!game_manager_script) game_manager_script = world().findWithTag("ingamegui");
    if (game_manager_script) game_manager_script->sendMessage(LevelMessages::game_lost_called);
}

engine::Routine PlayerCombat::ReStartLevel() {
    co_await engine::waitSeconds(2.0f);
    engine::Component* screens = nullptr;
    for (engine::SceneObject* o : world().objects(false)) {
        for (const auto& c : o->components()) {
            if (c->typeName() == "UIManager") screens = c.get();
        }
        if (screens) break;
    }
    if (!screens) co_return;
    engine::Ref<engine::SceneObject> holder(&screens->object());
    // The screen manager darkens its overlay (its fader's FadeOut) by this name.
    holder->sendMessage(LevelMessages::FadeOverlayOut, 1.3f);
    co_await engine::waitSeconds(1.3f);
    if (!holder) co_return;
    holder->sendMessage(LevelMessages::DisableAllScreens);
    holder->sendMessage(LevelMessages::ShowMenu, std::string("GameOver"));
}
