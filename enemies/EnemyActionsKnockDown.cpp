// Thrown off its feet: the knock-down through the air, the slide and the stand-up, and a
// blow while lying on the floor.
#include "arena/EnemyAnimParameters.h"
#include "arena/LevelMessages.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyActionsHelpers.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "sound/GlobalAudioPlayer.h"

using enum UNITSTATE;
using enemyactions::tellMainCamera;

namespace {
constexpr int kMaxTakeOffSteps = 50;
}  // namespace

engine::Routine EnemyActions::KnockDownSequence(engine::ObjectRef inflictor) {
    enemyState = KNOCKDOWN;
    co_await engine::nextFixedStep();

    if (UIJoystick* stick = joystick()) {
        stick->returnToStartPos = true;
        stick->Stop_JoyStick_During_Grab = false;
    }
    if (inflictor) {
        dir = inflictor->transform().position().x > transform().position().x ? 1 : -1;
        currentDirection = static_cast<DIRECTION>(dir);
        if (animator) animator->SetDirection(currentDirection);
        TurnToDir(currentDirection);
        setTrigger(Anim::KnockDown_Up);
    }

    // Thrown away from the blow until the body has left the floor, then up to the top of the arc.
    // Bounded: a body held down (under a low ceiling) gives up the throw instead of lying in
    // the air state for good, where no blow could reach it.
    for (int step = 0; rb && IsGrounded() && step < kMaxTakeOffSteps; ++step) {
        SetVelocity({KnockbackForce * static_cast<float>(-dir), KnockdownUpForce, 0.0f});
        co_await engine::nextFixedStep();
    }
    while (rb && rb->velocity().y >= 0.0f && !IsGrounded())
        co_await engine::nextFixedStep();
    setTrigger(Anim::KnockDown_Down);
    while (rb && !IsGrounded())
        co_await engine::nextFixedStep();

    setTrigger(Anim::KnockDown_End);
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());
    setFloat(EnemyAnim::MovementSpeed, 0.0f);
    if (animator) animator->ShowDustEffectLand();
    enemyState = KNOCKDOWNGROUNDED;
    Move(glm::vec3(0.0f), 0.0f);
    tellMainCamera(world(), LevelMessages::Shake, 0.3f);
    if (animator) animator->ShowDustEffectLand();
    once = false;
    count = 0;

    // Slides out along the floor.
    float t = 0.0f;
    const float slideSpeed = 2.0f;
    const glm::vec3 from = rb ? rb->velocity() : glm::vec3(0.0f);
    while (rb && t < 1.0f) {
        const float vy = rb->velocity().y;
        const glm::vec3 start{from.x, vy + physics().gravity().y * world().time().fixedDeltaTime,
                              from.z};
        SetVelocity(glm::mix(start, glm::vec3(0.0f, vy, 0.0f), t));
        t += world().time().deltaTime * slideSpeed;
        co_await engine::nextFixedStep();
    }
    Move(glm::vec3(0.0f), 0.0f);
    co_await engine::waitSeconds(KnockdownTimeout);

    setTrigger(Anim::StandUp);
    Allowed_Grab = true;
    co_await engine::waitSeconds(standUpTime);
    enemyState = STANDUP;
    invoke(Op::Ready, standUpTime);
}

engine::Routine EnemyActions::GroundHit() {
    cancelPendingCalls();
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", transform().position());
    setTrigger(Anim::GroundHit);
    co_await engine::waitSeconds(KnockdownTimeout);
    if (!isDead) setTrigger(Anim::StandUp);
    invoke(Op::Ready, standUpTime);
}

void EnemyActions::KnockDown_AFter_Death() {
    startRoutine("KnockDown_AFter_Death", knockDownAfterDeath());
}

engine::Routine EnemyActions::knockDownAfterDeath() {
    setTrigger(Anim::KnockDown_Up);
    setTrigger(Anim::KnockDown_Down);
    setTrigger(Anim::KnockDown_End);
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());
    if (animator) animator->ShowDustEffectLand();
    tellMainCamera(world(), LevelMessages::Shake, 0.3f);
    enemyState = KNOCKDOWNGROUNDED;
    // A bounded push: a body pinned under something must not be pushed for ever.
    for (int step = 0; rb && step < 50 && IsGrounded(); ++step) {
        rb->setVelocity({-KnockbackForce, KnockdownUpForce, 0.0f});
        co_await engine::nextFixedStep();
    }
}
