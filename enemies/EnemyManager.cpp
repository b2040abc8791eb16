#include "enemies/EnemyManager.h"

#include "arena/IEnemyUnit.h"
#include "enemies/EnemyAI.h"
#include "enemies/IAttackerLimit.h"
#include "engine/core/World.h"

namespace {
EnemyAI* aiOf(engine::SceneObject* o) {
    return o ? o->getComponent<EnemyAI>() : nullptr;
}

// The manager's lists as the fighter's side reads them.
class ManagerRegistry final : public EnemyRegistry {
  public:
    const std::vector<engine::ObjectRef>& registeredActiveEnemies() const override {
        return EnemyManager::activeEnemies;
    }
    void playerHasDied() override { EnemyManager::PlayerHasDied(); }
    void disableAllEnemyAIs() override { EnemyManager::DisableAllEnemyAIs(); }

    static void installOnce() {
        static ManagerRegistry registry;
        if (!installed()) install(&registry);
    }
};
}  // namespace

void EnemyManager::Register(engine::SceneObject* enemy) {
    ManagerRegistry::installOnce();
    // Entries of objects destroyed since (a whole scene, say) count for nothing any more.
    std::erase_if(enemyList, [](const engine::ObjectRef& e) { return !e; });
    enemyList.emplace_back(enemy);
}

void EnemyManager::Forget(engine::SceneObject* enemy) {
    std::erase_if(enemyList,
                  [enemy](const engine::ObjectRef& e) { return !e || e.get() == enemy; });
    enemyLeft.raise(enemy);
}

void EnemyManager::getActiveEnemies() {
    activeEnemies.clear();
    for (const engine::ObjectRef& e : enemyList) {
        engine::SceneObject* o = e.get();
        if (o && !o->isDestroyed() && o->activeInHierarchy()) activeEnemies.emplace_back(o);
    }
}

void EnemyManager::SetEnemyTactics() {
    getActiveEnemies();
    // Looked up once: the limit comes from a search of the whole world.
    const int attackers = MaxEnemyAttacking();
    for (std::size_t i = 0; i < activeEnemies.size(); ++i) {
        EnemyAI* ai = aiOf(activeEnemies[i].get());
        if (!ai) continue;
        const bool engage = static_cast<int>(i) < attackers;
        ai->SetEnemyTactic(engage ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE);
    }
}

void EnemyManager::RemoveEnemyFromList(engine::SceneObject* g) {
    std::erase_if(enemyList, [g](const engine::ObjectRef& e) { return e.get() == g; });
    SetEnemyTactics();
    enemyLeft.raise(g);
}

void EnemyManager::setAgressive(engine::SceneObject* enemy) {
    if (EnemyAI* ai = aiOf(enemy)) ai->SetEnemyTactic(ENEMYTACTIC::ENGAGE);
    // Someone else steps back so the crowd around the player does not grow with every stagger.
    // The list is as last rebuilt: an entry destroyed since then is passed over.
    for (const engine::ObjectRef& other : activeEnemies) {
        if (!other || other.get() == enemy) continue;
        if (EnemyAI* ai = aiOf(other.get())) ai->SetEnemyTactic(ENEMYTACTIC::KEEPMEDIUMDISTANCE);
        break;
    }
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC t) {
    getActiveEnemies();
    for (const engine::ObjectRef& o : activeEnemies) {
        if (EnemyAI* ai = aiOf(o.get())) ai->SetEnemyTactic(t);
    }
}

void EnemyManager::DisableAllEnemyAIs() {
    getActiveEnemies();
    for (const engine::ObjectRef& o : activeEnemies) {
        if (auto* unit = o->getComponent<IEnemyUnit>()) unit->setAIEnabled(false);
    }
}

void EnemyManager::PlayerHasDied() {
    DisableAllEnemyAIs();
    enemyList.clear();
}

int EnemyManager::MaxEnemyAttacking() {
    // The enemies' own world when there are any: a test may hold several worlds at once.
    engine::World* world = engine::World::current();
    for (const engine::ObjectRef& e : activeEnemies) {
        if (e) {
            world = &e->world();
            break;
        }
    }
    if (!world) return kDefaultMaxAttackers;
    if (auto* waves = world->findObjectOfType<IAttackerLimit>()) return waves->attackerLimit();
    return kDefaultMaxAttackers;
}
