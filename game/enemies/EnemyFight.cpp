/*
 * Sets up a fight between the player and a spawned group, then decides who won and times it.
 * startEnemyFight spawns the group, lays out pick-ups and hands both sides to a referee component.
 * When an enemy leaves EnemyManager the referee only raises a flag; its update recounts on that
 * flag and tests the player until one side has won, then records the end time. The summaries read
 * the same state, during a fight or after it.
 */
#include "game/enemies/EnemyFight.h"

#include <cstdio>

#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyManager.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyTemplates.h"

namespace {

constexpr float kTacticsDelay = 0.1f;  // after every enemy of the group has registered

// A reference that no longer resolves counts as fallen, so removed bodies do not keep a fight
// open. An object with neither EnemyAI nor HealthSystem counts as standing.
bool fallen(const engine::SceneObject* o) {
    if (!o || o->isDestroyed()) return true;
    if (auto* ai = o->getComponent<EnemyAI>(); ai && ai->isDead) return true;
    auto* health = o->getComponent<HealthSystem>();
    return health && health->CurrentHp == 0;
}

// A missing player counts as down, which ends the fight for the enemies instead of leaving it
// undecided.
bool playerDown(const engine::SceneObject* p) {
    if (!p) return true;
    if (auto* combat = p->getComponent<PlayerCombat>(); combat && combat->isDeadUnit()) return true;
    auto* health = p->getComponent<HealthSystem>();
    return health && health->CurrentHp == 0;
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

}  // namespace

void EnemyFightReferee::start() {
    startedAt_ = world().time().time;
    if (!player) player = world().findWithTag("Player");
    invoke(Op::SetEnemyTactics, kTacticsDelay);
    // Enemies fall one at a time: the standing are counted again when one leaves.
    EnemyManager::enemyLeft.add(this, [this](engine::SceneObject*) { recountDue_ = true; });
}

// The listener captures this, so it must not outlive the component.
void EnemyFightReferee::onDestroy() {
    EnemyManager::enemyLeft.remove(this);
}

void EnemyFightReferee::watch(std::vector<engine::SceneObject*> enemies) {
    for (engine::SceneObject* e : enemies)
        enemies_.emplace_back(e);
    standingCount_ = enemiesStanding();
}

void EnemyFightReferee::handOutTactics() {
    EnemyManager::SetEnemyTactics();
}

int EnemyFightReferee::enemiesStanding() const {
    int standing = 0;
    for (const engine::ObjectRef& e : enemies_) {
        if (!fallen(e.get())) ++standing;
    }
    return standing;
}

double EnemyFightReferee::elapsed() const {
    return (decided() ? endedAt_ : world().time().time) - startedAt_;
}

void EnemyFightReferee::update() {
    if (decided()) return;
    if (recountDue_) {
        standingCount_ = enemiesStanding();
        recountDue_ = false;
    }
    // The player is tested first: if the player and the last enemy are down in the same update,
    // the enemies win. An empty group is no win for the player, since nobody was there to beat.
    if (playerDown(player.get())) {
        outcome_ = Outcome::EnemiesWon;
    } else if (standingCount_ == 0 && !enemies_.empty()) {
        outcome_ = Outcome::PlayerWon;
    } else {
        return;
    }
    endedAt_ = world().time().time;
}

std::string EnemyFightReferee::summary() const {
    const std::string of = std::to_string(enemiesInFight());
    switch (outcome_) {
        case Outcome::PlayerWon:
            return "player won against " + of + " enemies in " + seconds(elapsed());
        case Outcome::EnemiesWon:
            // update stops recounting once the fight is decided, so this is the count at that
            // moment; the undecided line below counts afresh.
            return "enemies won in " + seconds(elapsed()) + ": " + std::to_string(standingCount_) +
                   " of " + of + " still standing";
        case Outcome::Undecided:
            break;
    }
    return "no winner after " + seconds(elapsed()) + ": " + std::to_string(enemiesStanding()) +
           " of " + of + " enemies still standing";
}

EnemyFightReferee* startEnemyFight(engine::World& world, int count) {
    engine::SceneObject* player = world.findWithTag("Player");
    if (!player) return nullptr;
    const glm::vec3 at = player->transform().position();
    std::vector<engine::SceneObject*> enemies = spawnEnemyGroup(world, count, at);
    placePickups(world, at);
    auto* referee = world.createObject("EnemyFight")->addComponent<EnemyFightReferee>();
    referee->player = player;
    referee->watch(std::move(enemies));
    return referee;
}

std::string enemyFightSummary(engine::World& world) {
    std::string out;
    for (EnemyFightReferee* r : world.findObjectsOfType<EnemyFightReferee>(true)) {
        if (!out.empty()) out += "\n";
        out += r->summary();
    }
    return out;
}

void EnemyFightReferee::bindOperations(engine::Operations<EnemyFightReferee>& ops) {
    // The delayed call in start reaches handOutTactics through this binding.
    ops.bind<&EnemyFightReferee::handOutTactics>(Op::SetEnemyTactics);
    ops.field<&EnemyFightReferee::outcome_>("outcome");
    ops.field<&EnemyFightReferee::standingCount_>("enemiesStanding");
}
