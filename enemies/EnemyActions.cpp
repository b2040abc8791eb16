#include "enemies/EnemyActions.h"

#include <algorithm>
#include <sstream>

#include <glm/gtc/quaternion.hpp>

#include "arena/IEnemyUnit.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyNames.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "sound/GlobalAudioPlayer.h"

using enum UNITSTATE;

namespace {

constexpr double kHoldOthersDuringThrow = 2.0;  // seconds every enemy stands still
constexpr int kMaxTakeOffSteps = 50;

bool isSpecialTrigger(const std::string& t) {
    return t == "GrabCombo" || t == "GRABCOMBOGRAB" || t == "GRABCOMBOHIT1" ||
           t == "GRABCOMBOHIT2" || t == "GRABCOMBOHIT3KNOCK" || t == "MAGICKICK";
}

glm::vec3 normalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

// The rotation that looks along world forward (+z) times the facing sign.
glm::quat facingRotation(DIRECTION dir) {
    return dir == DIRECTION::Right ? glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0))
                                   : glm::quat(1, 0, 0, 0);
}

// The main camera's shake and slow motion answer these messages; a camera without them
// simply ignores the blow.
void tellMainCamera(engine::World& world, const char* operation, float value) {
    if (engine::SceneObject* camera = world.findWithTag("MainCamera"))
        camera->sendMessage(operation, value);
}

void setAIOfAllEnemies(engine::World& world, bool on) {
    for (engine::SceneObject* e : world.findAllWithTag("Enemy")) {
        if (auto* unit = e->getComponent<IEnemyUnit>()) unit->setAIEnabled(on);
    }
}

// Reads a bool some component of `object` exposes by name (the player's jump flag).
bool exposedBool(const engine::SceneObject* object, std::string_view field) {
    if (!object) return false;
    const engine::Name name(field);
    for (const auto& c : object->components()) {
        if (engine::FieldFn read = c->operations().findField(name)) return read(*c).asBool();
    }
    return false;
}

}  // namespace

EnemyActions::EnemyActions()
    : NoMovementStates{DEATH, UNITSTATE::ATTACK, DEFEND, GROUNDHIT,
                       HIT,   KNOCKDOWNGROUNDED, STANDUP},
      HitableStates{UNITSTATE::ATTACK, DEFEND, HIT, IDLE, KICK, PUNCH, STANDUP, WALK,
                    KNOCKDOWNGROUNDED},
      defendableStates{IDLE, WALK, DEFEND} {}

engine::PhysicsWorld& EnemyActions::physics() const {
    // This unit's own world, not whichever world was made last.
    return world().system<engine::PhysicsWorld>();
}

float EnemyActions::now() const {
    return static_cast<float>(world().time().time);
}

bool EnemyActions::contains(const std::vector<UNITSTATE>& list, UNITSTATE s) const {
    return std::find(list.begin(), list.end(), s) != list.end();
}

void EnemyActions::setTrigger(const std::string& name) {
    if (!animator) return;
    // A "back to idle" that no state took must not cut short the reaction that follows it.
    if (name != "Idle") clearPendingIdle();
    animator->SetAnimatorTrigger(name);
}

void EnemyActions::clearPendingIdle() {
    if (animator && animator->animator && animator->animator->hasParameter("Idle"))
        animator->animator->resetTrigger("Idle");
}

void EnemyActions::setBool(const std::string& name, bool value) {
    if (animator) animator->SetAnimatorBool(name, value);
}

void EnemyActions::setFloat(const std::string& name, float value) {
    if (animator) animator->SetAnimatorFloat(name, value);
}

void EnemyActions::stopModelRoutines() {
    if (animator) animator->stopAllRoutines();
}

void EnemyActions::setAI(bool on) {
    if (auto* unit = object().getComponent<IEnemyUnit>()) unit->setAIEnabled(on);
}

void EnemyActions::OnStart() {
    if (!rb) rb = object().getComponent<engine::Rigidbody>();
    if (!capsule) capsule = object().getComponent<engine::CapsuleCollider>();
    if (!animator) animator = object().getComponentInChildren<UnitAnimator>();

    ingameguiScript = world().findWithTag("ingamegui");
    if (auto* stick = world().findObjectOfType<UIJoystick>()) Joystick = &stick->object();
    if (pickARandomName) enemyName = GetRandomName();
    if (!target) target = world().findWithTag("Player");
    if (target) {
        if (auto* state = target->getComponent<UnitState>())
            min_Move_Pos_Obj = state->move_Position;
    }
    EnemyManager::getActiveEnemies();
    if (canDefendDuringAttack && !contains(defendableStates, UNITSTATE::ATTACK))
        defendableStates.push_back(UNITSTATE::ATTACK);

    HitLayerMask = engine::LayerMask::of({"Player"});
    if (canHitEnemies) HitLayerMask = HitLayerMask | engine::LayerMask::of({"Enemy"});
    if (canHitDestroyableObjects)
        HitLayerMask = HitLayerMask | engine::LayerMask::of({"DestroyableObject"});
}

void EnemyActions::SetRandomValues() {
    walkSpeed *= engine::Random::range(0.8f, 1.2f);
    walkBackwardSpeed *= engine::Random::range(0.8f, 1.2f);
    attackInterval *= engine::Random::range(0.7f, 1.5f);
    KnockdownTimeout *= engine::Random::range(0.7f, 1.5f);
    KnockdownUpForce *= engine::Random::range(0.8f, 1.2f);
    KnockbackForce *= engine::Random::range(0.7f, 1.5f);
}

std::string EnemyActions::GetRandomName() {
    std::optional<std::string> text = world().system<engine::Resources>().loadText(enemyNamesList);
    if (!text) {
        engine::Log::info(
            "no list of names was found, please create 'EnemyNames.txt' that contains a list of "
            "enemy names and put it in the 'Resources' folder.");
        return "";
    }
    return drawEnemyName(splitNameLines(*text));
}

// Velocity queue.

void EnemyActions::Move(const glm::vec3& vector, float speed) {
    if (contains(NoMovementStates, enemyState)) {
        SetVelocity(glm::vec3(0.0f));
        return;
    }
    const float fallY = rb ? rb->velocity().y : 0.0f;
    const float gravityStep = physics().gravity().y * world().time().fixedDeltaTime;
    SetVelocity({vector.x * speed, fallY + gravityStep, vector.z * speed});
}

void EnemyActions::SetVelocity(const glm::vec3& velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

void EnemyActions::OnFixedUpdate() {
    if (!updateVelocity) return;
    if (rb) rb->setVelocity(fixedVelocity);
    updateVelocity = false;
}

void EnemyActions::OnLateUpdate() {
    if (!animator || !animator->animator || !animator->animator->applyRootMotion) return;
    engine::Transform& model = animator->transform();
    const glm::vec3 offset = model.localPosition();
    if (offset == glm::vec3(0.0f)) return;
    model.setLocalPosition(glm::vec3(0.0f));
    transform().translate(offset * facingSign(currentDirection));
}

// Probes.

bool EnemyActions::IsGrounded() {
    isGrounded = false;
    if (!capsule) return false;
    const engine::Bounds b = capsule->bounds();
    const glm::vec3 lower = b.center - glm::vec3(0.0f, b.extents.y - 0.1f, 0.0f);
    // Pick-up triggers are no floor.
    isGrounded = physics().checkCapsule(b.center, lower, capsule->radius(), CollisionLayer,
                                        engine::QueryTriggers::Ignore);
    return isGrounded;
}

bool EnemyActions::WallSpotted() {
    wallspotted = false;
    if (!capsule) return false;
    const glm::vec3 at = transform().position() + capsule->center() +
                         normalizedOrZero(moveDirection) * lookaheadDistance;
    for (engine::Collider* c : physics().overlapSphere(at, capsule->radius(), CollisionLayer,
                                                       engine::QueryTriggers::Ignore)) {
        if (CollisionLayer.contains(c->object().layer())) wallspotted = true;
    }
    return wallspotted;
}

bool EnemyActions::PitfallSpotted() {
    cliffSpotted = false;
    if (ignoreCliffs) return false;
    const float radius = capsule ? capsule->radius() : 0.0f;
    const float ahead = (radius + lookaheadDistance) * normalizedOrZero(moveDirection).x;
    const glm::vec3 from = transform().position() + glm::vec3(ahead, 0.3f, 0.0f);
    cliffSpotted =
        !physics().raycast(from, {0, -1, 0}, 1.0f, CollisionLayer, engine::QueryTriggers::Ignore);
    return cliffSpotted;
}

// Facing.

void EnemyActions::LookAtTarget(engine::SceneObject* t) {
    if (!t) return;
    currentDirection = t->transform().position().x >= transform().position().x ? DIRECTION::Left
                                                                               : DIRECTION::Right;
    if (animator) animator->SetDirection(currentDirection);
    applyTurn(rotationSpeed * world().time().deltaTime);
}

void EnemyActions::applyTurn(float maxRadians) {
    const glm::quat from = transform().rotation();
    const glm::quat to = facingRotation(currentDirection);
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
    const float angle = 2.0f * std::acos(cosHalf);
    if (angle <= maxRadians || angle < 1e-5f) {
        transform().setRotation(to);
        return;
    }
    transform().setRotation(glm::slerp(from, to, maxRadians / angle));
}

void EnemyActions::TurnToDir(DIRECTION dir) {
    // A facing never set has no direction to look along.
    if (dir != DIRECTION::Left && dir != DIRECTION::Right) return;
    transform().setRotation(facingRotation(dir));
}

// Walking.

float EnemyActions::zOffsetForWalk() const {
    if (enemyTactic != ENEMYTACTIC::ENGAGE) return ZSpread;
    return std::clamp(ZSpread, 0.0f, attackRangeDistance);
}

void EnemyActions::WalkTo(float proximityRange, float movementMargin) {
    LookAtTarget(target.get());
    enemyState = WALK;
    if (!target) return;
    const glm::vec3 delta = target->transform().position() -
                            (transform().position() + glm::vec3(0.0f, 0.0f, zOffsetForWalk()));
    const bool tooClose = distance <= proximityRange - movementMargin;
    // With no margin, standing exactly at the range counts as too close: the unit backs off.
    if (distance >= proximityRange && !tooClose) {
        moveDirection = {delta.x, 0.0f, delta.z};
        if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
            Move(normalizedOrZero(moveDirection), walkSpeed);
            const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.0f);
            clearPendingIdle();
            setFloat("MovementSpeed", glm::dot(v, v));
            return;
        }
    }
    if (tooClose) {
        moveDirection = {-delta.x, 0.0f, 0.0f};
        if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
            Move(normalizedOrZero(moveDirection), walkBackwardSpeed);
            return;
        }
    }
    Move(glm::vec3(0.0f), 0.0f);
    setFloat("MovementSpeed", 0.0f);
}

void EnemyActions::Walk_Backward() {
    enemyState = WALK;
    if (!target) return;
    const glm::vec3 delta = target->transform().position() -
                            (transform().position() + glm::vec3(0.0f, 0.0f, zOffsetForWalk()));
    moveDirection = {-delta.x, 0.0f, 0.0f};
    if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
        Move(normalizedOrZero(moveDirection), walkBackwardSpeed);
        const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.0f);
        setFloat("MovementSpeed", -glm::dot(v, v));
    }
}

void EnemyActions::Ready() {
    if (Hard_Knockdown) {
        if (lastAttack) lastAttack->knockDown = false;
        Hard_Knockdown = false;
    }
    enemyState = IDLE;
    setTrigger("Idle");
    setFloat("MovementSpeed", 0.0f);
    Move(glm::vec3(0.0f), 0.0f);
}

// Attacking.

void EnemyActions::ATTACK() {
    if (AttackList.empty()) return;
    if (!AttackPlayerAirborne && exposedBool(target.get(), "jumpInProgress")) return;
    enemyState = UNITSTATE::ATTACK;
    Move(glm::vec3(0.0f), 0.0f);
    LookAtTarget(target.get());
    TurnToDir(currentDirection);
    const int n = static_cast<int>(AttackList.size());
    if (PickRandomAttack) AttackCounter = engine::Random::range(0, n);
    AttackCounter = std::clamp(AttackCounter, 0, n - 1);

    DamageObject& started = AttackList[static_cast<std::size_t>(AttackCounter)];
    if (target &&
        std::abs(target->transform().position().x - transform().position().x) <
            Min_Distance_For_KnockDown &&
        !started.knockDown) {
        started.knockDown = true;
        Hard_Knockdown = true;
    }
    setTrigger(started.animTrigger);
    if (!PickRandomAttack) AttackCounter = (AttackCounter + 1) % n;

    // Read after the step above: with attacks in order this is the entry after the one whose
    // trigger was set, and the hit box and the wait until Ready come from it.
    lastAttackTime = now();
    lastAttack = &AttackList[static_cast<std::size_t>(AttackCounter)];
    lastAttackWeapon_.reset();
    lastAttack->inflictor = &object();
    invoke("Ready", lastAttack->duration);
}

void EnemyActions::CheckForHit() {
    if (!lastAttack) return;
    const DamageObject& d = *lastAttack;
    const glm::vec3 centre = transform().position() + glm::vec3(0.0f, d.collHeight, 0.0f) +
                             glm::vec3(d.collDistance * facingSign(currentDirection), 0.0f, 0.0f);
    const glm::vec3 half{d.CollSize / 2.0f, d.CollSize / 2.0f, hitZRange / 2.0f};
    std::vector<engine::Ref<engine::SceneObject>> touched;
    for (engine::Collider* c :
         physics().overlapBox(centre, half, glm::quat(1, 0, 0, 0), HitLayerMask))
        touched.emplace_back(&c->object());
    // Once per collider found, in the order found: a unit with two colliders in the box is hit
    // twice. A receiver may be removed by an earlier hit of this same test.
    for (const auto& o : touched) {
        if (!o || !lastAttack) continue;
        auto* receiver = o->getComponent<IDamagable>();
        if (!receiver || receiver == static_cast<IDamagable*>(this)) continue;
        receiver->Hit(*lastAttack);
    }
}

// Taking hits.

void EnemyActions::Hit(DamageObject& d) {
    if (!contains(HitableStates, enemyState)) return;
    const std::string& trigger = d.animTrigger;
    engine::SceneObject* player = target.get();
    auto grabPoint = [&]() -> engine::SceneObject* {
        auto* state = player ? player->getComponent<UnitState>() : nullptr;
        return state ? state->point_for_Grab.get() : nullptr;
    };

    if (trigger == "GRABCOMBOGRAB" && !isDead) {
        if (Joystick) {
            if (auto* stick = Joystick->getComponent<UIJoystick>())
                stick->Stop_JoyStick_During_Grab = true;
        }
        setAI(false);
        if (engine::SceneObject* p = grabPoint())
            transform().setPosition(p->transform().position());
        setTrigger("Grabed");
        enemyState = GRABCOMBO;
    }
    if (trigger == "GrabCombo") {
        ++count;
        d.knockDown = count == 5;
        if (!once) {
            if (ingameguiScript) ingameguiScript->sendMessage("Remove_Ui_Buttons");
            once = true;
            setAI(false);
            if (engine::SceneObject* p = grabPoint())
                transform().setPosition(p->transform().position());
            setTrigger("Grabed");
            return;
        }
    }
    if (enemyState == KNOCKDOWNGROUNDED && !d.isGroundAttack) return;

    cancelPendingCalls();
    stopRoutines();
    stopModelRoutines();
    Move(glm::vec3(0.0f), 0.0f);
    lastAttackTime = now();

    if (!isSpecialTrigger(trigger) && !d.DefenceOverride &&
        contains(defendableStates, enemyState) &&
        defendChance > static_cast<float>(engine::Random::range(0, 100))) {
        Defend();
        return;
    }

    LastHitTime = now();
    if ((hitKnockDownCount >= KnockDownHits || !IsGrounded() || d.knockDown) &&
        enemyState != KNOCKDOWN) {
        hitKnockDownCount = 0;
        d.knockDown = true;
    }

    const glm::vec3 here = transform().position();
    GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, here);
    engine::SceneObject* inflictor = d.inflictor.get();
    if (trigger == "RunningKick" && inflictor) {
        auto* kicker = inflictor->getComponent<PlayerCombat>();
        if (kicker && kicker->Knee_Point)
            ShowHitEffectAtPosition(kicker->Knee_Point->transform().position(), d);
    }
    const float sparkY = (inflictor ? inflictor->transform().position().y : here.y) + d.collHeight;
    ShowHitEffectAtPosition({here.x, sparkY, here.z}, d);
    tellMainCamera(world(), "DoShake", 0.1f);
    if (d.slowMotionEffect) tellMainCamera(world(), "StartSlowMotionDelay", 0.5f);

    if (auto* health = object().getComponent<HealthSystem>()) {
        health->SubstractHealth(d.damage);
        if (health->CurrentHp == 0) return;
    }

    if (enemyState == KNOCKDOWNGROUNDED) {
        stopRoutines();
        enemyState = GROUNDHIT;
        startRoutine("GroundHit", GroundHit());
        return;
    }

    const bool fromLeftSide = inflictor && inflictor->transform().position().x > here.x;
    TurnToDir(fromLeftSide ? DIRECTION::Left : DIRECTION::Right);

    if (d.knockDown) {
        if (Picked_Item) Leave_Item();
        if (trigger == "GrabCombo" && ingameguiScript)
            ingameguiScript->sendMessage("Make_Ui_Buttons_True");
        if (trigger == "GRABCOMBOHIT3KNOCK") Allowed_Grab = false;
        setAI(true);
        startRoutine("KnockDownSequence", KnockDownSequence(d.inflictor));
        return;
    }
    if (trigger != "GrabCombo" && trigger != "GRABCOMBOGRAB" && trigger != "GRABCOMBOHIT1" &&
        trigger != "GRABCOMBOHIT2") {
        setTrigger(engine::Random::range(0, 2) == 0 ? "Hit1" : "Hit2");
        enemyState = HIT;
        LookAtTarget(inflictor);
        if (animator) animator->AddForce(-KnockbackForce);
        if (enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(&object());
        invoke("Ready", hitRecoveryTime);
        return;
    }
    if ((trigger == "GRABCOMBOHIT1" || trigger == "GRABCOMBOHIT2") && !isDead) {
        setAI(false);
        setTrigger("GRABHIT");
    }
}

void EnemyActions::Defend() {
    enemyState = DEFEND;
    if (animator) animator->ShowDefendEffect();
    setTrigger("Defend");
    GlobalAudioPlayer::PlaySFXAtPosition("DefendHit", transform().position());
    if (animator) animator->SetDirection(currentDirection);
}

engine::Routine EnemyActions::KnockDownSequence(engine::ObjectRef inflictor) {
    enemyState = KNOCKDOWN;
    co_await engine::nextFixedStep();

    if (Joystick) {
        if (auto* stick = Joystick->getComponent<UIJoystick>()) {
            stick->returnToStartPos = true;
            stick->Stop_JoyStick_During_Grab = false;
        }
    }
    if (inflictor) {
        dir = inflictor->transform().position().x > transform().position().x ? 1 : -1;
        currentDirection = static_cast<DIRECTION>(dir);
        if (animator) animator->SetDirection(currentDirection);
        TurnToDir(currentDirection);
        setTrigger("KnockDown_Up");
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
    setTrigger("KnockDown_Down");
    while (rb && !IsGrounded())
        co_await engine::nextFixedStep();

    setTrigger("KnockDown_End");
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());
    setFloat("MovementSpeed", 0.0f);
    if (animator) animator->ShowDustEffectLand();
    enemyState = KNOCKDOWNGROUNDED;
    Move(glm::vec3(0.0f), 0.0f);
    tellMainCamera(world(), "Shake", 0.3f);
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

    setTrigger("StandUp");
    Allowed_Grab = true;
    co_await engine::waitSeconds(standUpTime);
    enemyState = STANDUP;
    invoke("Ready", standUpTime);
}

engine::Routine EnemyActions::GroundHit() {
    cancelPendingCalls();
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", transform().position());
    setTrigger("GroundHit");
    co_await engine::waitSeconds(KnockdownTimeout);
    if (!isDead) setTrigger("StandUp");
    invoke("Ready", standUpTime);
}

void EnemyActions::KnockDown_AFter_Death() {
    startRoutine("KnockDown_AFter_Death", knockDownAfterDeath());
}

engine::Routine EnemyActions::knockDownAfterDeath() {
    setTrigger("KnockDown_Up");
    setTrigger("KnockDown_Down");
    setTrigger("KnockDown_End");
    GlobalAudioPlayer::PlaySFXAtPosition("Drop", transform().position());
    if (animator) animator->ShowDustEffectLand();
    tellMainCamera(world(), "Shake", 0.3f);
    enemyState = KNOCKDOWNGROUNDED;
    // A bounded push: a body pinned under something must not be pushed for ever.
    for (int step = 0; rb && step < 50 && IsGrounded(); ++step) {
        rb->setVelocity({-KnockbackForce, KnockdownUpForce, 0.0f});
        co_await engine::nextFixedStep();
    }
}

void EnemyActions::ShowHitEffectAtPosition(const glm::vec3& pos, const DamageObject& d) {
    const bool white = d.animTrigger == "MAGICKICK" || d.animTrigger == "RunningKick";
    const char* name = white ? "hit-white-1" : "hit-red-1";
    engine::Resources& resources = world().system<engine::Resources>();
    if (resources.hasTemplate(name)) resources.spawn(name, pos, glm::quat(1, 0, 0, 0));
}

void EnemyActions::DestroyUnit() {
    if (!OnUnitDestroy.empty()) OnUnitDestroy.raise(&object());
}

// Weapons.

void EnemyActions::Throw_Weapon() {
    auto* self = dynamic_cast<EnemyAI*>(this);
    if (!self || !self->currentWeapon) return;
    setAIOfAllEnemies(world(), false);
    TurnToDir(currentDirection);
    lastAttackTime = now();
    std::shared_ptr<Weapon> w = self->currentWeapon;
    lastAttackWeapon_ = w;
    lastAttack = &w->damageObject;
    lastAttack->inflictor = &object();
    if (!lastAttack->animTrigger.empty()) setTrigger(lastAttack->animTrigger);
    if (!w->useSound.empty())
        GlobalAudioPlayer::PlaySFXAtPosition(w->useSound, transform().position());
    invoke("Ready", lastAttack->duration);
    if (w->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        w->useWeapon();
        if (w->timesToUse == 0) {
            spentWeaponDue_ = true;
            startRoutine("destroyCurrentWeapon", destroyCurrentWeapon(lastAttack->duration));
        }
    }
    releaseOthersAt_ = world().time().time + kHoldOthersDuringThrow;
}

void EnemyActions::releaseOthersWhenDue() {
    if (releaseOthersAt_ < 0.0 || world().time().time < releaseOthersAt_) return;
    releaseOthersAt_ = -1.0;
    Enable_Enemies();
}

void EnemyActions::cancelPendingCalls() {
    cancelInvoke();
    pendingCallsCancelled();
}

void EnemyActions::stopRoutines() {
    stopAllRoutines();
    // A blow in the middle of a throw must not leave the spent weapon in the hand for good:
    // an enemy holding one neither strikes nor throws again.
    if (spentWeaponDue_) removeSpentWeapon(0.0f);
}

engine::Routine EnemyActions::destroyCurrentWeapon(float delay) {
    co_await engine::waitRealSeconds(delay);
    removeSpentWeapon(delay);
}

void EnemyActions::removeSpentWeapon(float delay) {
    spentWeaponDue_ = false;
    std::ostringstream line;
    line << "destroyed------------       " << delay;
    engine::Log::info(line.str());
    auto* self = dynamic_cast<EnemyAI*>(this);
    if (!self || !self->currentWeapon) return;
    std::shared_ptr<Weapon> w = self->currentWeapon;
    if (w->degenerateType == DEGENERATETYPE::DEGENERATEONUSE)
        GlobalAudioPlayer::PlaySFXAtPosition(w->breakSound, transform().position());
    w->BreakWeapon();
    if (w->playerHandObject) world().destroy(w->playerHandObject.get());
    self->currentWeapon.reset();
    Picked_Item = false;
}

void EnemyActions::Enable_Enemies() {
    // The fighter's death stops the enemies for good; a throw made just before it must not
    // set them going again.
    const auto* player = target ? target->getComponent<PlayerCombat>() : nullptr;
    if (player && player->isDeadUnit()) return;
    setAIOfAllEnemies(world(), true);
}

void EnemyActions::Leave_Item() {
    engine::Log::info("in leave item");
    auto* self = dynamic_cast<EnemyAI*>(this);
    if (!self || !self->PlayerWeapon || !self->PlayerWeapon->compareTag("Hand_Knife")) return;
    engine::SceneObject* held = self->PlayerWeapon.get();
    if (engine::Transform* blade = held->transform().child(0)) {
        auto* box = blade->object().addComponent<engine::BoxCollider>();
        box->setSize({0.08f, 0.05f, 0.35f});
        blade->object().addComponent<engine::Rigidbody>();
    }
    engine::Log::info("leave kr dia");
    Picked_Item = false;
    // A knife on the floor can no longer be thrown.
    self->Is_Equip = false;
    self->currentWeapon.reset();
    held->transform().setParent(nullptr);
    invoke("Destroy_Weapon", 1.0f);
}

void EnemyActions::Destroy_Weapon() {
    auto* self = dynamic_cast<EnemyAI*>(this);
    if (self && self->PlayerWeapon) world().destroy(self->PlayerWeapon.get());
}
