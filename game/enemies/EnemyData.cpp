/*
 * Finds types by exact name and forms template names; growing the types vector invalidates a found
 * pointer.
 */
#include "game/enemies/EnemyData.h"

const EnemyType* EnemyRoster::find(const std::string& name) const {
    for (const EnemyType& t : types) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

std::string enemyTemplateName(const EnemyType& type) {
    return "Enemy_" + type.name;
}
