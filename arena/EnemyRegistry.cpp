/*
 * Forwards the fighter's static calls to the installed registry, if there is one.
 */
#include "arena/EnemyRegistry.h"

const std::vector<engine::ObjectRef>& EnemyRegistry::activeEnemies() {
    // Static, so the returned reference outlives the call.
    static const std::vector<engine::ObjectRef> none;
    return installed_ ? installed_->registeredActiveEnemies() : none;
}

void EnemyRegistry::PlayerHasDied() {
    if (installed_) installed_->playerHasDied();
}

void EnemyRegistry::DisableAllEnemyAIs() {
    if (installed_) installed_->disableAllEnemyAIs();
}
