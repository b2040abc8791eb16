#pragma once
// The sparring corner of the training gym: the "SpawnEnemies" action (a key, or the on-screen
// button it adds) sends a group of enemies at the fighter, with knives and stones lying about,
// and a referee to tell who won.
#include <string>

#include "combat/InputManager.h"
#include "engine/core/Component.h"

class EnemyFightReferee;

inline constexpr const char* kSpawnEnemiesAction = "SpawnEnemies";

class EnemySparring : public engine::Component {
    KE_COMPONENT(EnemySparring, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(SpawnEnemies);
        KE_NAME(SetGroupSize);
    };
    static void bindOperations(engine::Operations<EnemySparring>& ops);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // A fresh group around the fighter; knives and stones are laid out when none lie about.
    void SpawnEnemies();
    EnemyFightReferee* lastFight() const { return lastFight_.get(); }
    // From 1 to 12 enemies a group; other counts are held to that range.
    void SetGroupSize(int count);

    int groupSize = 3;
    // Read here unless the input manager already turns this key into the action.
    std::string key = "e";
    static constexpr int kMaxGroupSize = 12;

  private:
    void onAction(const std::string& action, BUTTONSTATE state);
    bool inputManagerReadsTheKey() const;

    engine::Ref<EnemyFightReferee> lastFight_;
    int groupsSent_ = 0;
};

// Adds the sparring corner to a scene that has a fighter: the component and a button at the
// top right of the screen.
EnemySparring* addEnemySparring(engine::World& world);
