#pragma once
// The enemy's decision layer: each frame it measures how far the target is, notices it inside
// its sight, and then attacks when in range and the interval has passed, or walks to keep the
// distance its tactic asks for. It also spreads enemies in depth, picks up knives and stones it
// walks into, throws them when close, and dies.
#include <memory>
#include <string>
#include <vector>

#include "arena/IEnemyUnit.h"
#include "arena/Weapon.h"
#include "combat/HealthSystem.h"
#include "combat/INamedUnit.h"
#include "enemies/EnemyActions.h"

namespace engine {
class Collider;
class MeshRenderer;
class Transform;
}  // namespace engine

class EnemyAI : public EnemyActions, public IEnemyUnit, public INamedUnit {
    KE_COMPONENT(EnemyAI, EnemyActions)

  public:
    EnemyAI();

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op : EnemyActions::Op {
        static inline const engine::Name& Death = HealthSystem::Sends::Death;
        KE_NAME(SetZSpread);
        KE_NAME(interactWithItem);
        KE_NAME(pickupItem);
    };
    static void bindOperations(engine::Operations<EnemyAI>& ops);

    void start() override;
    void update() override;
    void onDestroy() override;
    void fixedUpdate() override { OnFixedUpdate(); }
    void lateUpdate() override { OnLateUpdate(); }
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void SetEnemyTactic(ENEMYTACTIC t) { enemyTactic = t; }
    RANGE GetDistanceToTarget();
    void SetZSpread();
    void AI();
    void Death();
    void ItemInRange(engine::SceneObject* item);
    void ItemOutOfRange(engine::SceneObject* item);
    void interactWithItem();
    void pickupItem();
    void equipWeapon(const Weapon& w);
    const std::shared_ptr<Weapon>& GetCurrentWeapon() const { return currentWeapon; }
    void Check_Distance_Throw();

    // IEnemyUnit.
    bool meshVisible() const override;
    DIRECTION facing() const override { return currentDirection; }
    UNITSTATE enemyState() const override { return EnemyActions::enemyState; }
    bool engaging() const override { return enemyTactic == ENEMYTACTIC::ENGAGE; }
    bool isDeadUnit() const override { return isDead; }
    void setAIEnabled(bool on) override { enableAI = on; }
    void TurnToDir(DIRECTION dir) override { EnemyActions::TurnToDir(dir); }
    bool aiEnabled() const override { return enableAI; }
    void setEnemyState(UNITSTATE s) override { EnemyActions::enemyState = s; }
    void setGrabAllowed(bool allowed) override { Allowed_Grab = allowed; }
    float targetDistance() const override { return distance; }
    float attackReach() const override { return attackRangeDistance; }
    bool crossesWalls() const override { return Allow_Cross_Wall_Enemy; }
    float heldOnFloorX(float x) const override { return floorHeldX(x); }
    engine::SceneObject* magicKickParticle() const override {
        return Partical_For_Magic_Kick.get();
    }
    void Ready() override { EnemyActions::Ready(); }
    void CheckForHit() override { EnemyActions::CheckForHit(); }
    // INamedUnit.
    std::string displayName() const override { return enemyName; }

    bool enableAI = false;
    engine::Ref<engine::MeshRenderer> mesh;
    engine::ObjectRef Partical_For_Magic_Kick;
    engine::ObjectRef itemInRange;
    engine::ObjectRef weaponBone;
    std::shared_ptr<Weapon> currentWeapon;
    float Min_Dist_Throw = 5.0f;
    std::vector<UNITSTATE> ActiveAIStates;
    bool Allow_Move_Back = false;
    bool Allow_Cross_Wall_Enemy = false;
    engine::ObjectRef PlayerWeapon;
    bool Is_Equip = false;

  protected:
    void pendingCallsCancelled() override;

  private:
    // The pick-up trigger switched off for a pick-up that has not happened yet.
    engine::Ref<engine::Collider> pickupTrigger_;
};
