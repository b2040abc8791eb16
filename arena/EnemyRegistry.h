#pragma once
// The enemies of the fight as the fighter's side sees them. The enemies' own manager fills
// and implements it; the fighter only reads the list and tells the crowd when it has died.
// Until the first enemy registers there is none, and the fighter's side sees no enemies.
#include <vector>

#include "engine/core/SceneObject.h"

class EnemyRegistry {
  public:
    virtual ~EnemyRegistry() = default;

    // The registered enemies that still exist and are active, as last rebuilt.
    virtual const std::vector<engine::ObjectRef>& registeredActiveEnemies() const = 0;
    // The fighter is down: every enemy stops fighting and the list is forgotten.
    virtual void playerHasDied() = 0;
    virtual void disableAllEnemyAIs() = 0;

    // The registry in use, or null while no enemy has registered.
    static EnemyRegistry* installed() { return installed_; }

    // What the fighter's side calls; each does nothing while no registry is installed.
    static const std::vector<engine::ObjectRef>& activeEnemies();
    static void PlayerHasDied();
    static void DisableAllEnemyAIs();

  protected:
    static void install(EnemyRegistry* registry) { installed_ = registry; }

  private:
    static inline EnemyRegistry* installed_ = nullptr;
};
