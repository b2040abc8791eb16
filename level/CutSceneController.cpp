/*
 * Drives the scripted run by turning collisions and trigger volumes into animator triggers,
 * velocities and flags. awake makes the first jump; after that the contact handlers set the flags
 * and update acts on them every frame. On the ground the body moves by velocity, while along the
 * walls this object's transform is stepped toward a target. The last volume starts the leap to End
 * and a routine that switches on Fader.
 */
#include "level/CutSceneController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Lands exactly on the target when it is within reach, and so does not overshoot or divide by a
// zero length.
glm::vec3 stepTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    if (length <= maxStep || length == 0.0f) return to;
    return from + d / length * maxStep;
}

}  // namespace

void CutSceneController::awake() {
    if (IS_CutScene_Allowed && Player_Animator && Player) {
        trigger(Anim::FIrstJump);
        setVelocity(transform().up() * jumpForce);
    }
}

void CutSceneController::trigger(engine::Name name) {
    if (Player_Animator) Player_Animator->setTrigger(name);
}

void CutSceneController::setVelocity(const glm::vec3& v) {
    if (Player) Player->setVelocity(v);
}

// This replaces the whole velocity, vertical part included, which is why a jump has to clear
// On_Ground first.
void CutSceneController::Run() {
    if (Player) setVelocity(Player->transform().forward() * runSpeed);
}

void CutSceneController::moveTowards(const engine::ObjectRef& target, float rollDegrees) {
    if (!target) return;
    const float dt = world().time().deltaTime;
    transform().setPosition(
        stepTowards(transform().position(), target->transform().position(), kWallSpeed * dt));
    // The runner leans into the wall it runs along.
    const auto& children = transform().children();
    // The model is the first grandchild; without one the object still moves but does not lean.
    if (children.empty() || children.front()->children().empty()) return;
    engine::Transform* model = children.front()->children().front();
    const glm::quat lean = glm::angleAxis(glm::radians(rollDegrees), glm::vec3(0, 0, 1));
    // Each frame closes 2 * dt of the remaining angle, 4 percent at 0.02 seconds; the cap at 1
    // stops long frames turning too far.
    model->setLocalRotation(glm::slerp(model->localRotation(), lean, glm::min(1.0f, 2.0f * dt)));
}

void CutSceneController::update() {
    if (On_Ground) Run();
    if (MoveTowardsFirstLeftWall) moveTowards(FirstSidewall, -kWallRollDegrees);
    if (MoveTowardsRightWall) moveTowards(SecondSideWall, kWallRollDegrees);
    if (ISEnd) moveTowards(End, 0.0f);
}

void CutSceneController::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.object) return;
    const engine::SceneObject& other = *collision.object;
    if (other.compareTag(SetTag::ground)) {
        engine::Log::info("i am in ground");
        On_Ground = true;
        trigger(Anim::Run);
    } else if (other.compareTag(SetTag::SideLeftJump)) {
        // With gravity on, the fall would work against the steps toward the wall target.
        if (Player) Player->setUseGravity(false);
        MoveTowardsFirstLeftWall = true;
        trigger(Anim::SecondJump);
    } else if (other.compareTag(SetTag::SideRightJump)) {
        MoveTowardsFirstLeftWall = false;
        trigger(Anim::Run);
        Run();
    } else if (other.compareTag(SetTag::LastWall)) {
        MoveTowardsFirstLeftWall = false;
        MoveTowardsRightWall = false;
        trigger(Anim::Run);
    }
}

void CutSceneController::onTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& o = other.object();
    if (o.compareTag(SetTag::ColForce)) {
        if (Player) {
            const glm::vec3 v = Player->velocity();
            setVelocity({v.x, v.y, 2.0f});
        }
    } else if (o.compareTag(SetTag::SecondJumpPoint) && !OnceSecondJump) {
        // The latch keeps a second pass through the volume from launching the jump again.
        OnceSecondJump = true;
        engine::Log::info("i am in second jump");
        On_Ground = false;
        trigger(Anim::SecondJump);
        setVelocity(transform().up() * 10.0f);
        if (Player) setVelocity({Player->velocity().x, 8.0f, runSpeed});
    } else if (o.compareTag(SetTag::NextJump)) {
        trigger(Anim::FIrstJump);
        MoveTowardsRightWall = true;
    } else if (o.compareTag(SetTag::JumpToGamePlay)) {
        trigger(Anim::SecondJump);
        ISEnd = true;
        startRoutine(kEndRoutine, endCutScene());
    }
}

engine::Routine CutSceneController::endCutScene() {
    // Real seconds, so a slowed or stopped game clock does not hold back the fade overlay.
    co_await engine::waitRealSeconds(1.0f);
    ISEnd = false;
    if (Fader) Fader->setActive(true);
}
