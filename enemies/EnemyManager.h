#pragma once
// The registry of enemies, shared by the whole process: enemies register when they start and
// leave when they die or are destroyed (with their scene, say), and the registry hands out
// tactics so that only a few attack at once while the rest hover at a distance. Its lists
// outlive scene changes, but what a scene change destroys leaves them: a restarted level
// spreads its enemies in depth as the first start did.
#include <vector>

#include "arena/EnemyRegistry.h"
#include "enemies/ENEMYTACTIC.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Event.h"

class EnemyAI;

class EnemyManager {
  public:
    // Every registered enemy, in registration order (destroyed ones read as null).
    static inline std::vector<engine::ObjectRef> enemyList;
    // The registered enemies that still exist and are active, rebuilt on demand.
    static inline std::vector<engine::ObjectRef> activeEnemies;

    // Raised when an enemy leaves the registry, dead or destroyed: whoever counts enemies
    // recounts then instead of every frame.
    static inline engine::Event<engine::SceneObject*> enemyLeft;

    static void getActiveEnemies();
    static void SetEnemyTactics();
    static void RemoveEnemyFromList(engine::SceneObject* g);
    static void setAgressive(engine::SceneObject* enemy);
    static void ForceEnemyTactic(ENEMYTACTIC t);
    static void DisableAllEnemyAIs();
    static void PlayerHasDied();
    static int MaxEnemyAttacking();

    // The first enemy to register installs the manager as the fighter's registry.
    static void Register(engine::SceneObject* enemy);
    // Drops an enemy that is destroyed without dying; the tactics stay as they are.
    static void Forget(engine::SceneObject* enemy);
    // Forgets every enemy: a fresh process, for tests and the autoplay's rounds.
    static void Reset() {
        enemyList.clear();
        activeEnemies.clear();
    }

    static constexpr int kDefaultMaxAttackers = 3;
};
