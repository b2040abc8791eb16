/*
 * Picks the x where the next enemy appears from the fighter's position and facing, and moves this
 * object there. It runs once on awake and again whenever the bound operation is called.
 */
#include "game/sceneries/EnemyEntrance.h"

#include <algorithm>
#include <cmath>

#include "arena/DIRECTION.h"
#include "combat/PlayerCombat.h"
#include "engine/core/World.h"
#include "level/WaveNames.h"

float EnemyEntrance::entranceFor(float fighterX, float facing) const {
    const float dir = facing >= 0.0f ? 1.0f : -1.0f;
    const float endAhead = dir > 0.0f ? startX + entryDepth : farX - entryDepth;
    const float endBehind = dir > 0.0f ? farX - entryDepth : startX + entryDepth;
    const float ahead = fighterX + dir * outOfView;
    // Multiplying by dir lets one test serve both directions. With the default values, a fighter
    // at 0 facing -x gets -9, short of the limit at -10.5.
    if ((ahead - endAhead) * dir <= 0.0f) return ahead;
    // At -5 the end is 5.5 away, so the enemy enters at -10.5; at -8 it is only 2.5 away, so the
    // side behind is used, at x = 1.
    if (std::abs(endAhead - fighterX) >= nearestEnd) return endAhead;
    const float behind = fighterX - dir * outOfView;
    return dir > 0.0f ? std::max(behind, endBehind) : std::min(behind, endBehind);
}

void EnemyEntrance::bindOperations(engine::Operations<EnemyEntrance>& ops) {
    ops.bind<&EnemyEntrance::PlaceForNextEnemy>(waves::kPlaceForNextEnemy);
}

void EnemyEntrance::awake() {
    // Where a fighter at the start would meet its first enemy, for whoever looks before the
    // first spawn.
    PlaceForNextEnemy();
}

void EnemyEntrance::PlaceForNextEnemy() {
    // Looked up again on each call until a fighter is found.
    if (!fighter_) fighter_ = world().findWithTag(waves::kPlayerTag);
    float fighterX = 0.0f, facing = -1.0f;  // a fighter at the start faces down -x
    if (fighter_) {
        fighterX = fighter_->transform().position().x;
        if (auto* combat = fighter_->getComponent<PlayerCombat>();
            combat && combat->currentDirection == DIRECTION::Left)
            facing = 1.0f;
    }
    transform().setPosition({entranceFor(fighterX, facing), 0.0f, z});
}
