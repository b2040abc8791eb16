#pragma once
// What the player's rules need to know about an enemy and ask of it. The enemy's decision
// layer implements it; the player's side finds it on objects tagged "Enemy" and skips an
// object that lacks it.
#include "arena/DIRECTION.h"
#include "arena/UnitStates.h"

namespace engine {
class SceneObject;
}

class IEnemyUnit {
  public:
    virtual ~IEnemyUnit() = default;

    // The enemy's visible mesh is on screen.
    virtual bool meshVisible() const = 0;
    virtual DIRECTION facing() const = 0;
    virtual UNITSTATE enemyState() const = 0;
    // Its tactic is to close in and attack (not keeping a distance).
    virtual bool engaging() const = 0;
    virtual bool isDeadUnit() const = 0;
    virtual void setAIEnabled(bool on) = 0;
    virtual void TurnToDir(DIRECTION dir) = 0;

    // The grabs and the wall slide hold an enemy still, move it and let it go again.
    virtual bool aiEnabled() const = 0;
    virtual void setEnemyState(UNITSTATE s) = 0;
    virtual void setGrabAllowed(bool allowed) = 0;
    // The full distance to its target (refreshed every frame) and the reach it attacks from.
    virtual float targetDistance() const = 0;
    virtual float attackReach() const = 0;
    // The scene lets this enemy be slid round the fighter to the other side.
    virtual bool crossesWalls() const = 0;
    // Where along x the enemy may be put when it is sent to x: the floor's end walls hold an
    // enemy that has walked in between them. Anywhere, for an enemy no floor holds.
    virtual float heldOnFloorX(float x) const { return x; }
    // The glow the magic kick leaves on its victim; null when the model has none.
    virtual engine::SceneObject* magicKickParticle() const = 0;

    // Animation events of the enemy's model land here.
    virtual void Ready() = 0;
    virtual void CheckForHit() = 0;
};
