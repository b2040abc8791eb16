// What the fighter sees of the enemies around it, and the boxing punches' camera cuts.
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "arena/EnemyRegistry.h"
#include "arena/IEnemyUnit.h"
#include "combat/PlayerCombat.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

using enum UNITSTATE;

namespace {
// A boxing punch starts its camera cut only at this distance from a front enemy.
constexpr float kCutNearest = 2.0f;
// Both ends are excluded: a distance of 2.1 can start a cut, 2.0 and 2.25 cannot.
constexpr float kCutFarthest = 2.25f;

void setTakesTouches(engine::SceneObject* button, bool on) {
    if (!button) return;
    for (engine::Graphic* g : button->getComponents<engine::Graphic>())
        g->raycastTarget = on;
}
}  // namespace

// Give_Dist_From_Front_Enemy passes false when a cut starts; the buttons then ignore touches until
// a call passes true.
void PlayerCombat::setFightButtonsTakeTouches(bool on) {
    setTakesTouches(dEFEND_bTN.get(), on);
    setTakesTouches(Button_HIT.get(), on);
}

int PlayerCombat::Give_Dist_From_Front_Enemy() {
    const float x = transform().position().x;
    for (engine::SceneObject* e : world().findAllWithTag("Enemy")) {
        auto* enemy = e->getComponent<IEnemyUnit>();
        if (!enemy || !enemy->meshVisible() || enemy->facing() == currentDirection) continue;
        const float d = std::abs(e->transform().position().x - x);
        if (d > kCutNearest && d < kCutFarthest) {
            const UNITSTATE s = enemy->enemyState();
            // An enemy that is down, rising or not engaging rules the cut out, even at the right
            // distance.
            if (s == KNOCKDOWN || s == KNOCKDOWNGROUNDED || s == STANDUP || !enemy->engaging())
                return 0;
            setFightButtonsTakeTouches(false);
            return 1;
        }
        if (d <= kCutNearest) return 0;
    }
    return 0;
}

// Asks about the nearest faced enemy only. With one standing at 0.5 and one lying at 0.8, both
// within GroundAttackDistance, the answer is false, because the standing one is nearer.
bool PlayerCombat::NearbyEnemyDown() const {
    const engine::SceneObject* nearest = nullptr;
    const IEnemyUnit* nearestEnemy = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const engine::ObjectRef& registered : EnemyRegistry::activeEnemies()) {
        const engine::SceneObject* e = registered.get();
        const IEnemyUnit* enemy = e ? e->getComponent<IEnemyUnit>() : nullptr;
        if (!enemy || !isFacingTarget(e)) continue;
        const float d = glm::distance(e->transform().position(), transform().position());
        if (d < GroundAttackDistance && d < nearestDistance) {
            nearest = e;
            nearestEnemy = enemy;
            nearestDistance = d;
        }
    }
    return nearest && nearestEnemy->enemyState() == KNOCKDOWNGROUNDED;
}

// Clears both sides, so the caller need not know which side's camera was on.
void PlayerCombat::Disable_Cameras() {
    for (auto& cam : Second_Cams_Left) {
        if (cam) cam->setActive(false);
    }
    for (auto& cam : SecondCams_Right) {
        if (cam) cam->setActive(false);
    }
}
