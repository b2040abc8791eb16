#pragma once
// The body of every enemy: moving through its rigid body, facing left or right, playing its
// attacks and testing its own hit box against the player, and reacting to blows with a block,
// a stagger, a grab pose, a knock-down through the air or a hit while lying on the floor. The
// decision layer (EnemyAI) derives from it and drives it every frame.
//
// All motion goes through one velocity queue that the next physics step applies, so the rules
// never fight the physics over the body.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "arena/DIRECTION.h"
#include "arena/DamageObject.h"
#include "arena/EnemyAnimParameters.h"
#include "arena/IDamagable.h"
#include "arena/UnitStates.h"
#include "enemies/ENEMYTACTIC.h"
#include "enemies/RANGE.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Layers.h"
#include "engine/script/Event.h"

namespace engine {
class Collider;
class Rigidbody;
class CapsuleCollider;
class PhysicsWorld;
}  // namespace engine
class FloorEnds;
class UIJoystick;
class UnitAnimator;
struct Weapon;

class EnemyActions : public engine::Component, public IDamagable {
    KE_COMPONENT(EnemyActions, engine::Component)

  public:
    EnemyActions();

    // Raised with the dying enemy's object; the wave systems count these.
    using UnitEventHandler = engine::Event<engine::SceneObject*>;
    static inline UnitEventHandler OnUnitDestroy;

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(Ready);
        KE_NAME(CheckForHit);
        KE_NAME(Enable_Enemies);
        KE_NAME(Destroy_Weapon);
        KE_NAME(KnockDown_AFter_Death);
    };
    // The enemy's animator parameters, declared in arena/EnemyAnimParameters.h (the attack
    // triggers come from the enemy data).
    struct Anim {
        static inline const engine::Name Idle{EnemyAnim::Idle};
        static inline const engine::Name Death{EnemyAnim::Death};
        static inline const engine::Name isDead{EnemyAnim::isDead};
        static inline const engine::Name Grabed{EnemyAnim::Grabed};
        static inline const engine::Name GRABHIT{EnemyAnim::GRABHIT};
        static inline const engine::Name Hit1{EnemyAnim::Hit1};
        static inline const engine::Name Hit2{EnemyAnim::Hit2};
        static inline const engine::Name Defend{EnemyAnim::Defend};
        static inline const engine::Name KnockDown_Up{EnemyAnim::KnockDown_Up};
        static inline const engine::Name KnockDown_Down{EnemyAnim::KnockDown_Down};
        static inline const engine::Name KnockDown_End{EnemyAnim::KnockDown_End};
        static inline const engine::Name StandUp{EnemyAnim::StandUp};
        static inline const engine::Name GroundHit{EnemyAnim::GroundHit};
    };
    static void bindOperations(engine::Operations<EnemyActions>& ops);

    // Start-up, run by the decision layer after it registered the enemy.
    void OnStart();
    void OnFixedUpdate();
    void OnLateUpdate();

    void Ready();
    void LookAtTarget(engine::SceneObject* t);
    void TurnToDir(DIRECTION dir);
    void WalkTo(float proximityRange, float movementMargin);
    void Walk_Backward();
    void Move(const glm::vec3& vector, float speed);
    void SetVelocity(const glm::vec3& velocity);
    void ATTACK();
    void CheckForHit();
    void Hit(DamageObject& d) override;
    void Defend();
    engine::Routine KnockDownSequence(engine::ObjectRef inflictor);
    engine::Routine GroundHit();
    bool IsGrounded();
    bool WallSpotted();
    bool PitfallSpotted();
    void ShowHitEffectAtPosition(const glm::vec3& pos, const DamageObject& d);
    void SetRandomValues();
    void DestroyUnit();
    void Throw_Weapon();
    void Enable_Enemies();
    void Leave_Item();
    void Destroy_Weapon();
    void KnockDown_AFter_Death();
    std::string GetRandomName();

    // Where along x this enemy may be put when it is sent to x: once it has walked in onto
    // the floor, the floor's end walls hold it.
    float floorHeldX(float x) const;
    bool onTheFloor() const { return onFloor_; }

    // The attack the hit box uses: an entry of AttackList or the held weapon's attack.
    DamageObject* lastAttackRecord() const { return lastAttack; }

    engine::ObjectRef target;
    engine::Ref<UnitAnimator> animator;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::CapsuleCollider> capsule;
    std::vector<DamageObject> AttackList;
    bool PickRandomAttack = false;
    float hitZRange = 2.0f;
    float defendChance = 0.0f;  // per cent
    float hitRecoveryTime = 0.4f;
    float standUpTime = 1.1f;
    bool canDefendDuringAttack = false;
    bool AttackPlayerAirborne = false;
    int AttackCounter = 0;
    bool canHitEnemies = false;
    bool canHitDestroyableObjects = false;
    float lastAttackTime = 0.0f;
    bool pickARandomName = false;
    std::string enemyNamesList = "EnemyNames.txt";  // text resource, one name per line
    std::string enemyName;
    float attackRangeDistance = 1.4f;
    float closeRangeDistance = 2.0f;
    float midRangeDistance = 3.0f;
    float farRangeDistance = 4.5f;
    float RangeMarging = 1.0f;
    float walkSpeed = 1.95f;
    float walkBackwardSpeed = 1.2f;
    float sightDistance = 10.0f;
    float attackInterval = 1.2f;
    float rotationSpeed = 15.0f;  // radians per second
    float lookaheadDistance = 0.0f;
    bool ignoreCliffs = false;
    float KnockdownTimeout = 0.0f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    engine::LayerMask HitLayerMask;
    engine::LayerMask CollisionLayer;
    bool randomizeValues = true;
    float zSpreadMultiplier = 3.0f;
    RANGE range = RANGE::ATTACKRANGE;
    ENEMYTACTIC enemyTactic = ENEMYTACTIC::ENGAGE;
    UNITSTATE enemyState = UNITSTATE::IDLE;
    DIRECTION currentDirection = static_cast<DIRECTION>(0);
    bool targetSpotted = false;
    bool cliffSpotted = false;
    bool wallspotted = false;
    bool isGrounded = false;
    bool isDead = false;
    glm::vec3 moveDirection{0.0f};
    float distance = 0.0f;
    glm::vec3 fixedVelocity{0.0f};
    bool updateVelocity = false;
    bool Picked_Item = false;
    float ZSpread = 0.0f;
    glm::vec3 distanceToTarget{0.0f};
    std::vector<UNITSTATE> NoMovementStates;
    std::vector<UNITSTATE> HitableStates;
    std::vector<UNITSTATE> defendableStates;
    engine::ObjectRef ingameguiScript;  // the HUD object tagged "ingamegui"
    engine::ObjectRef Joystick;
    bool Hard_Knockdown = false;
    float Min_Distance_For_KnockDown = 0.0f;
    bool once = false;
    int count = 0;
    bool Allowed_Grab = true;
    float Min_Distance_To_MoveBack = 0.0f;
    engine::ObjectRef min_Move_Pos_Obj;
    int hitKnockDownCount = 0;
    float LastHitTime = 0.0f;
    int KnockDownHits = 6;

  protected:
    float now() const;
    engine::PhysicsWorld& physics() const;
    void setTrigger(engine::Name name);
    void clearPendingIdle();
    void setBool(engine::Name name, bool value);
    void setFloat(const std::string& name, float value);
    void stopModelRoutines();
    void setAI(bool on);
    engine::Routine destroyCurrentWeapon(float delay);
    // Stops this unit's routines; a spent weapon still waiting to be removed goes at once.
    void stopRoutines();
    // Drops this unit's delayed calls; what they were to finish is undone or left open.
    void cancelPendingCalls();
    virtual void pendingCallsCancelled() {}

    // A throw holds every enemy still until this game time. Kept apart from the delayed
    // calls, which every blow to the thrower cancels: a thrower hit in the meantime must not
    // leave the others frozen for good.
    void releaseOthersWhenDue();
    double releaseOthersAt_ = -1.0;

    void applyRootMotion();
    // Puts the body back between the floor's end walls once it has walked in; on a physics
    // step it also takes away what would carry it on through a wall.
    void holdOnFloor(bool stopOutwardMotion);
    float bodyRadius() const;
    engine::Ref<FloorEnds> floorEnds_;
    bool onFloor_ = false;

    DamageObject* lastAttack = nullptr;
    // Keeps the weapon whose attack lastAttack points into alive after the weapon is dropped.
    std::shared_ptr<Weapon> lastAttackWeapon_;

  private:
    struct HitRules;  // the rules of Hit, in EnemyActionsHits.cpp
    UIJoystick* joystick() const;
    void moveToGrabPoint();
    void removeSpentWeapon(float delay);
    bool spentWeaponDue_ = false;
    static constexpr std::size_t kProbeListRoom = 32;
    std::vector<engine::Collider*> wallTouches_;  // WallSpotted's, kept for the next frame's
    // CheckForHit's lists, kept for their capacity.
    std::vector<engine::Collider*> hitTouches_;
    std::vector<engine::Ref<engine::SceneObject>> hitTargets_;

    bool contains(const std::vector<UNITSTATE>& list, UNITSTATE s) const;
    float zOffsetForWalk() const;
    void applyTurn(float maxRadians);
    engine::Routine knockDownAfterDeath();

    int dir = 1;  // knock-down direction sign
};
