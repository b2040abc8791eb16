#pragma once
// One fight of the player against a group of enemies: the group is spawned around the player
// with knives and stones to pick up, tactics are handed out once they have all registered (as
// a wave system does), and a referee watches who wins and how long it takes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class EnemyFightReferee : public engine::Component {
    KE_COMPONENT(EnemyFightReferee, engine::Component)

  public:
    enum class Outcome { Undecided, PlayerWon, EnemiesWon };

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(SetEnemyTactics);
    };
    static void bindOperations(engine::Operations<EnemyFightReferee>& ops);

    void start() override;
    void update() override;
    void onDestroy() override;

    // Enemies this referee counts; the fight is won when none of them stands.
    void watch(std::vector<engine::SceneObject*> enemies);
    Outcome outcome() const { return outcome_; }
    bool decided() const { return outcome_ != Outcome::Undecided; }
    double elapsed() const;
    int enemiesStanding() const;
    int enemiesInFight() const { return static_cast<int>(enemies_.size()); }
    // One line: who won and in how long, or how it stands.
    std::string summary() const;

    engine::ObjectRef player;

  private:
    void handOutTactics();

    std::vector<engine::ObjectRef> enemies_;
    Outcome outcome_ = Outcome::Undecided;
    double startedAt_ = 0.0;
    double endedAt_ = 0.0;
    int standingCount_ = 0;
    bool recountDue_ = true;  // an enemy left the registry since the last count
};

// Spawns `count` enemies around the object tagged "Player", lays knives and stones about, and
// returns the referee of the fight (null when there is no player).
EnemyFightReferee* startEnemyFight(engine::World& world, int count);

// The account of every fight the world's referees watched, one line each, for the end of an
// autoplay run ("" when there was none).
std::string enemyFightSummary(engine::World& world);
