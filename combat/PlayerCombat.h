#pragma once
// The player fighter's fighting component: turns action input into attacks and combo chains,
// runs the hit test its attack clips ask for, carries a weapon, and hands velocities and root
// motion over to the rigid body. Four state lists decide which input and which hits the
// fighter accepts in each state.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arena/DIRECTION.h"
#include "arena/DamageObject.h"
#include "arena/IDamagable.h"
#include "arena/UnitStates.h"
#include "arena/Weapon.h"
#include "combat/HealthSystem.h"
#include "combat/InputManager.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Layers.h"

class UIJoystick;
class UnitAnimator;
class UnitState;

namespace engine {
class AnimatorController;
class Rigidbody;
}  // namespace engine

class PlayerCombat : public engine::Component, public IDamagable {
    KE_COMPONENT(PlayerCombat, engine::Component)

  public:
    PlayerCombat();

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(Draw_BaseBallBat);
        KE_NAME(Un_Draw_BaseBallBat);
        KE_NAME(Ready);
        KE_NAME(CheckForHit);
        KE_NAME(pickupItem);
        KE_NAME(interactWithItem);
        KE_NAME(useCurrentWeapon);
        KE_NAME(ItemInRange);
        KE_NAME(ItemOutOfRange);
        KE_NAME(destroyCurrentWeapon);
        KE_NAME(Disable_Cameras);
        KE_NAME(Defend);
        static inline const engine::Name& Death = HealthSystem::Sends::Death;
        KE_NAME(make_game_fail);
        KE_NAME(UpdateHitCounter);
    };
    // Operations of the fighter's other parts (the grab moves, the power strike, the enemy
    // push) that the fighter reaches by name; nothing answers until those parts are there.
    struct Reaches {
        KE_NAME(Check_For_Grab_Make_Idle_ENEMY);
        KE_NAME(Check_For_Grab_Make_Idle_ENEMY_PLAYER_Reset_Time);
        KE_NAME(PowerStrike);
        KE_NAME(Move_Enemy_Both_Sides);
    };
    static void bindOperations(engine::Operations<PlayerCombat>& ops);
    static void bindFightOperations(engine::Operations<PlayerCombat>& ops);
    static void bindHitOperations(engine::Operations<PlayerCombat>& ops);

    // The special moves' operations: the grabs letting go, the magic kick's clip events, the
    // power strike, the wall slide and the hands of each kind of level.
    struct SpecialOp {
        KE_NAME(Check_For_Grab_Make_Idle_ENEMY);
        KE_NAME(Check_For_Grab_Make_Idle_ENEMY_PLAYER);
        KE_NAME(Check_For_Grab_Make_Idle_ENEMY_PLAYER_Reset_Time);
        KE_NAME(Make_Joystic_Enable);
        KE_NAME(Enable_Ai);
        KE_NAME(Call_DOAttack);
        KE_NAME(Set_Enemy_POs_Magic_Kick);
        KE_NAME(Set_Enemy_Pose_For_Magic_Kick);
        KE_NAME(Make_Enemy_Idle_If_Not_Attacked);
        KE_NAME(Call_Do_Attack);
        KE_NAME(Move_Enemy_Both_Sides);
        KE_NAME(PowerStrike);
        KE_NAME(Switch_COntrols);
    };
    static void bindSpecialOperations(engine::Operations<PlayerCombat>& ops);

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    // Input: the action dispatcher and the facing from the stick.
    void OnInputEvent(const std::string& action, BUTTONSTATE buttonState);
    void OnDirectionInputEvent(glm::vec2 inputVector, bool doubleTapActive);

    // Attacks.
    void doAttack(DamageObject& damageObject, UNITSTATE state, const std::string& inputAction);
    void Ready();
    void CheckForHit();
    bool IsGrounded() const;  // the ray test against the ground scenery
    engine::Routine JumpKickInProgress();

    // Taking hits: blocking, staggers, knock-downs and death.
    void Defend(bool defend);
    void Defend(DamageObject& d);
    void Hit(DamageObject& d) override;
    void UpdateHitCounter();
    engine::Routine KnockDownSequence(engine::ObjectRef inflictor);
    void Death();
    engine::Routine levelfail();
    void make_game_fail();
    engine::Routine ReStartLevel();
    bool isDeadUnit() const { return isDead; }
    int knockDownHitsCounted() const { return hitKnockDownCount; }

    // Carried weapon and items.
    void useCurrentWeapon();
    void interactWithItem();
    void pickupItem();
    void ItemInRange(engine::SceneObject* item) { itemInRange = item; }
    void ItemOutOfRange(engine::SceneObject* item);
    void equipWeapon(const Weapon& weapon);
    engine::Routine destroyCurrentWeapon(float delay);
    Weapon* GetCurrentWeapon() { return currentWeapon ? &*currentWeapon : nullptr; }

    void SetVelocity(const glm::vec3& velocity);
    bool isFacingTarget(const engine::SceneObject* g) const;
    void TurnToDir(DIRECTION) {}
    bool NearbyEnemyDown() const;
    int Give_Dist_From_Front_Enemy();
    void Disable_Cameras();
    // The HUD's attack and defend buttons stop or resume taking touches.
    void setFightButtonsTakeTouches(bool on);
    UIJoystick* joystick() const;
    UNITSTATE unitState() const;
    const DamageObject* lastAttackRecord() const { return lastAttack; }
    const std::string& lastAttackAction() const { return lastAttackInput; }
    int attackIndex() const { return attackNum; }
    bool lastHitTouchedTarget() const { return targetHit; }
    // How many hit tests so far touched something that takes blows.
    int hitTestsLanded() const { return hitTestsLanded_; }
    double lastAttackStartedAt() const { return lastAttackTime; }

    // The grabs let their enemy go: on another action, at the end of a grab clip, or when the
    // chain is left alone for two seconds of real time.
    void Check_For_Grab_Make_Idle_ENEMY();
    void Check_For_Grab_Make_Idle_ENEMY_PLAYER();
    engine::Routine Check_For_Grab_Make_Idle_ENEMY_PLAYER_Reset_Time();
    engine::Routine Make_Joystic_Enable();
    static constexpr float kGrabHoldRealSeconds = 2.0f;

    // The magic kick's clip events: the victim posed at the kick point, the second attack,
    // the enemies standing again.
    void Set_Enemy_Pose_For_Magic_Kick();
    engine::Routine Call_DOAttack();
    void Set_Enemy_POs_Magic_Kick();
    void Make_Enemy_Idle_If_Not_Attacked();

    // The power strike: a dash to the target's running-kick point and a running kick there.
    void PowerStrike();
    void Call_Do_Attack();
    bool powerStrikeDashing() const { return IS_Allow_Move; }
    static constexpr float kDashStepPerFrame = 2.0f;
    static constexpr float kArrivedWithin = 0.2f;

    // The wall slide: an attacker behind the fighter is carried to the front wall point.
    void Move_Enemy_Both_Sides();
    bool Active_EnemiesMorethanONE(const std::vector<engine::SceneObject*>& enemies) const;
    engine::Routine Enable_Ai();
    engine::SceneObject* enemyBeingSlid() const { return Enemy_Near_Player.get(); }
    bool wallSliding() const { return Move_Towards_Front || Move_Towards_Back; }
    static constexpr float kEnableAiRealSeconds = 0.02f;

    // The hands of each kind of level (Level_Type as its number): the gun's controller and
    // pistol, the sword or the bat.
    void Switch_COntrols(int leveType);

    // The control panel's bat switch calls these; the bat is shown by the level type instead.
    void Draw_BaseBallBat() {}
    void Un_Draw_BaseBallBat() {}

    bool acceptsActionIn(UNITSTATE s) const { return contains(AttackStates, s); }
    bool acceptsHitIn(UNITSTATE s) const { return contains(HitableStates, s); }
    bool acceptsDefendIn(UNITSTATE s) const { return contains(DefendStates, s); }
    bool acceptsFacingChangeIn(UNITSTATE s) const { return contains(MovementStates, s); }
    const std::vector<UNITSTATE>& hitableStates() const { return HitableStates; }

    bool enemyIsGoingToDead = false;
    std::vector<engine::ObjectRef> MeshToBeOn;
    engine::ObjectRef MyCamera;
    engine::ObjectRef CameraAfterDeath;
    engine::ObjectRef CamAfterWin;
    bool KnockDownAllowed = false;
    std::shared_ptr<const engine::AnimatorController> GunAnimator;
    std::optional<Weapon> Gun;
    engine::ObjectRef BulletSpawnPos;
    engine::ObjectRef SwordInHand, BaseBallBatInHand, GunInHand;
    bool CanAttack = true;
    engine::ObjectRef Knee_Point;
    engine::ObjectRef Button_HIT, dEFEND_bTN;
    engine::ObjectRef SecondCamera, MainCamera;
    std::vector<engine::ObjectRef> Second_Cams_Left, SecondCams_Right;
    engine::ObjectRef weaponBone;
    engine::Ref<UnitState> playerState;
    float hitZRange = 2.0f;
    std::vector<DamageObject> PunchCombo, KickCombo, GRABCOMBO;
    DamageObject grabCombo{0, nullptr}, MAGICKICK{0, nullptr};
    std::vector<DamageObject> BaseBallBat_Attack, SwordAttack;
    DamageObject JumpKickData{0, nullptr}, GroundPunchData{0, nullptr}, GroundKickData{0, nullptr},
        RunningPunch{0, nullptr}, RunningKick{0, nullptr};
    DamageObject BoxingPunch1{0, nullptr}, BoxingPunch2{0, nullptr}, BoxingPunch3{0, nullptr},
        BoxingPunch4{0, nullptr}, BoxingPunch5{0, nullptr};
    bool blockAttacksFromBehind = false;
    bool comboContinueOnHit = true;
    bool resetComboChainOnChangeCombo = false;
    bool invulnerableDuringJump = false;
    float hitRecoveryTime = 0.4f;
    float hitThreshold = 0.2f;
    float hitKnockBackForce = 1.5f;
    float GroundAttackDistance = 1.5f;
    int knockdownHitCount = 3;
    float KnockdownTimeout = 0.0f;
    float KnockdownUpForce = 5.0f;
    float KnockbackForce = 4.0f;
    float KnockdownStandUpTime = 0.8f;
    std::string knockdownVoiceSFX, hitVoiceSFX, deathVoiceSFX, defenceHitSFX, dropSFX;
    DIRECTION currentDirection = static_cast<DIRECTION>(0);  // never set until the first turn
    engine::ObjectRef itemInRange;
    engine::ObjectRef Partical_JXt_After_Button, Partical_At_Player_Pos, Partical_At_Enemy,
        Partical_After_Player_Reached;
    bool Can_Get_Hit = true;
    std::string LastAttackAction;
    engine::ObjectRef ingame_gui_Script;  // the HUD object tagged "ingamegui"
    engine::ObjectRef Joystick;
    engine::ObjectRef game_Starter_Script;
    bool is_ButtKick_Allow = true, is_RunKick_Allow = true, Is_RunPunch_Allow = true;
    bool CanAttackNext = true;
    engine::ObjectRef Cam;
    engine::ObjectRef PLayer_Magic_Kick_Pos_OBJ;
    engine::ObjectRef game_manager_script;  // the level controller's object
    float offset = 0.5f;
    float speed = 0.2f;

  private:
    struct ActionInput;  // what the action rules look at
    struct ActionRules;  // the dispatcher's rules, in PlayerCombatActionRules.cpp

    static bool contains(const std::vector<UNITSTATE>& list, UNITSTATE s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    }

    // The attack chains share one index; a continue flag queues the next step of its chain.
    int nextChainIndex(std::size_t chainLength, bool consultFlag, bool continueFlag) const;
    void releaseGrab();
    void itemInRangeMessage(const engine::Arg& item);
    void itemOutOfRangeMessage(const engine::Arg& item);
    void destroyCurrentWeaponAfter(float delay);
    void runningAttack(DamageObject& record, const char* input);
    void clearContinueFlags();
    bool isHoldingTrigger() const;
    void letHeldEnemiesGo();
    void startGrabResetTimer();
    void startJoystickEnable();
    void startCallDOAttack();
    // One of the magic kick's bursts, played again from the start at that point.
    static void playMagicKickParticle(const engine::ObjectRef& effect, const glm::vec3& at);
    // Where the magic kick's victim is held: its kick point, straight ahead of the facing the
    // kick is made in, drawn in by as much of the leap as a wall ahead would cut off.
    glm::vec3 magicKickSpot() const;
    float magicKickLeap() const;
    void startEnableAi();
    void powerStrikeDashStep();
    void wallSlideStep();
    void slideTowardsWall(engine::SceneObject* enemy);
    void faceTarget(const engine::SceneObject* target);
    void aimArrivalKick();
    engine::LayerMask hitMask() const { return HitLayerMask; }

    engine::Ref<UnitAnimator> animator;
    engine::Ref<engine::Rigidbody> rb;
    int attackNum = -1;
    DamageObject* lastAttack = nullptr;
    std::optional<Weapon> currentWeapon;
    DIRECTION defendDirection = static_cast<DIRECTION>(0);
    bool continuePunchCombo = false;
    bool continueKickCombo = false;
    bool continueGRABCOMBO = false;
    double lastAttackTime = 0.0;
    bool targetHit = false;
    int hitTestsLanded_ = 0;
    int hitKnockDownCount = 0;
    int hitKnockDownResetTime = 2;
    float LastHitTime = 0.0f;
    bool isDead = false;
    int EnemyLayer = -1;
    int DestroyableObjectLayer = -1;
    int EnvironmentLayer = -1;
    engine::LayerMask HitLayerMask;
    bool isGrounded = false;
    glm::vec3 fixedVelocity{0.0f};
    bool updateVelocity = false;
    std::string lastAttackInput;
    DIRECTION lastAttackDirection = static_cast<DIRECTION>(0);
    bool is_DirectionChanged = false;
    DIRECTION temp = static_cast<DIRECTION>(0);
    engine::ObjectRef Enemy_Selected, Dest_Pos;
    engine::ObjectRef strikeTarget_;  // the enemy the power strike dashes to
    bool IS_Allow_Move = false;
    bool Move_Towards_Front = false;
    bool Move_Towards_Back = false;
    engine::ObjectRef Enemy_Near_Player;
    // The scene's enemies as the wall slide last listed them, kept so a hit allocates nothing.
    std::vector<engine::SceneObject*> wallSlideEnemies_;
    std::vector<engine::Collider*> hitTouches_;  // CheckForHit's, kept for its capacity

    std::vector<UNITSTATE> AttackStates;
    std::vector<UNITSTATE> HitableStates;
    std::vector<UNITSTATE> DefendStates;
    std::vector<UNITSTATE> MovementStates;
};
