// The wall slide: an attacker that reaches the fighter from behind is walked round to the
// fighter's front wall point with its decisions off, so every blow can be struck facing the
// fighting side; it takes its decisions back a moment after arriving.
#include <glm/geometric.hpp>

#include "arena/EnemyAnimParameters.h"
#include "combat/EnemyHandling.h"
#include "combat/PlayerCombat.h"
#include "combat/UnitState.h"
#include "engine/core/World.h"

using enum UNITSTATE;
namespace eh = enemyhandling;

namespace {

constexpr const char* kWallTag = "areaRestrict";

// Within striking reach of the fighter, with the slide's margin.
bool isNear(const IEnemyUnit& enemy, float margin) {
    return enemy.targetDistance() <= enemy.attackReach() + margin;
}

glm::vec2 flat(const glm::vec3& v) {
    return {v.x, v.z};
}

}  // namespace

bool PlayerCombat::Active_EnemiesMorethanONE(
    const std::vector<engine::SceneObject*>& enemies) const {
    if (enemies.size() < 2) return false;
    // Enemies on both sides: one of them stands behind the fighter, facing the way it does.
    for (engine::SceneObject* e : enemies) {
        if (IEnemyUnit* enemy = eh::unitOf(e); enemy && enemy->facing() == currentDirection)
            return true;
    }
    return false;
}

void PlayerCombat::slideTowardsWall(engine::SceneObject* e) {
    IEnemyUnit* enemy = eh::unitOf(e);
    enemy->setAIEnabled(false);
    enemy->setEnemyState(WALK);
    eh::trigger(e, EnemyAnim::Move_Wall);
    if (enemy->facing() == currentDirection) {
        Move_Towards_Front = true;
    } else {
        Move_Towards_Back = true;
    }
}

void PlayerCombat::Move_Enemy_Both_Sides() {
    if (unitState() != HIT) return;
    std::vector<engine::SceneObject*>& enemies = wallSlideEnemies_;
    eh::enemies(world(), enemies);
    if (!Active_EnemiesMorethanONE(enemies)) return;
    Enemy_Near_Player.reset();
    for (engine::SceneObject* e : enemies) {
        if (IEnemyUnit* enemy = eh::unitOf(e); enemy && isNear(*enemy, offset)) {
            Enemy_Near_Player = e;
            break;
        }
    }
    engine::SceneObject* near = Enemy_Near_Player.get();
    if (!near) return;
    IEnemyUnit* enemy = eh::unitOf(near);
    if (enemy->crossesWalls() && enemy->enemyState() == UNITSTATE::ATTACK) slideTowardsWall(near);
}

void PlayerCombat::onCollisionEnter(const engine::Collision& collision) {
    // Thrown against the street's edge with one enemy on it: that enemy goes round to the
    // open side.
    if (!collision.object || !collision.object->compareTag(kWallTag) || unitState() != KNOCKDOWN)
        return;
    std::vector<engine::SceneObject*>& enemies = wallSlideEnemies_;
    eh::enemies(world(), enemies);
    if (enemies.size() > 1) return;
    Enemy_Near_Player.reset();
    if (!enemies.empty()) {
        if (IEnemyUnit* enemy = eh::unitOf(enemies.front()); enemy && isNear(*enemy, offset))
            Enemy_Near_Player = enemies.front();
    }
    engine::SceneObject* near = Enemy_Near_Player.get();
    if (near && eh::unitOf(near)->crossesWalls()) slideTowardsWall(near);
}

void PlayerCombat::wallSlideStep() {
    engine::SceneObject* e = Enemy_Near_Player.get();
    IEnemyUnit* enemy = eh::unitOf(e);
    if (!enemy || !enemy->crossesWalls() || (!Move_Towards_Front && !Move_Towards_Back)) return;
    const engine::ObjectRef* wall = nullptr;
    if (playerState)
        wall = Move_Towards_Front ? &playerState->Front_Wall_Pos : &playerState->Back_Wall_Pos;
    if (!wall || !*wall) {
        // Nowhere to go: the enemy fights on where it stands.
        Move_Towards_Front = Move_Towards_Back = false;
        startEnableAi();
        return;
    }
    // Along the floor: the enemy keeps its own height and its body keeps it on the ground.
    // A wall point beyond the floor's end is only as far as the end: the enemy stops there,
    // beside the fighter, and fights on.
    const glm::vec3 here = e->transform().position();
    glm::vec2 to = flat((*wall)->transform().position());
    to.x = enemy->heldOnFloorX(to.x);
    const glm::vec2 gap = to - flat(here);
    const float distance = glm::length(gap);
    const float step = speed * world().time().deltaTime;
    const glm::vec2 moved = distance <= step ? gap : gap / distance * step;
    e->transform().setPosition(here + glm::vec3(moved.x, 0.0f, moved.y));
    if (distance - glm::length(moved) >= kArrivedWithin) return;
    Move_Towards_Front = Move_Towards_Back = false;
    startEnableAi();
}

void PlayerCombat::startEnableAi() {
    startRoutine("Enable_Ai", Enable_Ai());
}

engine::Routine PlayerCombat::Enable_Ai() {
    co_await engine::waitRealSeconds(kEnableAiRealSeconds);
    if (IEnemyUnit* enemy = eh::unitOf(Enemy_Near_Player.get())) enemy->setAIEnabled(true);
    Enemy_Near_Player.reset();
}
