/*
 * Ties the --enemies option to the enemy fight; a run that asked for no enemies counts as a
 * success, so false means a requested fight could not start.
 */
#include "EnemyAutoplay.h"

#include <iostream>

#include "engine/core/World.h"
#include "game/enemies/EnemyFight.h"

bool startEnemiesIfAsked(engine::World& world, const CommandLine& options) {
    if (!options.enemies || *options.enemies <= 0) return true;
    if (!startEnemyFight(world, *options.enemies)) {
        std::cerr << "kestrava: the scene has no fighter to send enemies at\n";
        return false;
    }
    return true;
}

std::string enemyFightLine(engine::World& world) {
    return enemyFightSummary(world);
}
