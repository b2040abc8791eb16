#pragma once
// Plays the training scene by itself, through the same input events a player's stick and
// buttons raise: it walks the fighter up to each training dummy and lands full punch and kick
// chains and a jump kick on it, walks to each breakable prop and kicks it, then fights any
// enemy in the scene with punch chains until none is left. It keeps count of what it landed,
// broke and downed, and says so in one line when it is done.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arena/UnitStates.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class PlayerCombat;
class InputManager;
class TrainingDummy;
class BreakableObject;
class FloorEnds;

class FightAutoplay : public engine::Component {
    KE_COMPONENT(FightAutoplay, engine::Component)

  public:
    static void bindOperations(engine::Operations<FightAutoplay>& ops);

    void update() override;

    // "autoplay: landed 3 full combos (2 punch, 1 kick) and 1 jump kick, 14 hits on the dummy;
    // broke 2 of 2 props"
    std::string summary() const;
    bool finished() const { return finished_; }

    int punchChainsPerDummy = 2;
    int kickChainsPerDummy = 1;
    int jumpKicksPerDummy = 1;
    float giveUpAfter = 6.0f;  // seconds on one goal before moving on
    float fightFor = 120.0f;   // seconds of fighting the enemies before giving up
    float arriveWithin = 0.12f;
    // Only the enemies: a level's props and dummies are scenery, not goals.
    bool enemiesOnly = false;
    // Game time until which it keeps its hands off the controls (another player's move runs).
    double holdUntil = -1.0;
    // Walks up to the enemies and stays in reach without striking: another player picks the
    // blows.
    bool holdBlows = false;
    // Stands in reach of the enemy it fights, the stick at rest.
    bool inPosition() const;

    int fullPunchCombos = 0;
    int fullKickCombos = 0;
    int jumpKicksLanded = 0;
    int goalsAbandoned = 0;

  private:
    enum class Move { PunchChain, KickChain, JumpKick, BreakProp, FightEnemies };
    struct Goal {
        Move move;
        engine::ObjectRef target;
    };
    enum class Phase { Approach, Attack, Recover };

    bool setUp();
    void planGoals();
    void approach(const Goal& goal);
    void attack(const Goal& goal);
    void nextGoal();
    void giveUp(const Goal& goal, const char* why);
    void fightEnemies(Goal& goal);
    engine::SceneObject* nearestEnemy() const;
    int enemiesDowned() const;
    void press(const char* action);
    void pushStick(glm::vec2 direction);
    UNITSTATE fighterState() const;
    glm::vec3 standingPointFor(const Goal& goal) const;
    bool targetDrifted(const Goal& goal) const;
    bool inReach(const Goal& goal) const;
    // Whether the fighter can stand at `spot`, clear of the floor's start wall behind it.
    bool roomBeyond(const glm::vec3& spot) const;
    int dummyHits() const;
    int propsBroken() const;

    engine::Ref<PlayerCombat> fighter;
    engine::Ref<InputManager> input;
    std::vector<Goal> goals;
    std::vector<engine::Ref<TrainingDummy>> dummies;
    std::vector<engine::Ref<BreakableObject>> props;
    std::vector<engine::ObjectRef> enemiesMet;
    engine::Ref<FloorEnds> floorEnds_;  // the level floor's end walls, when it has them
    std::size_t propCount = 0;
    std::size_t current = 0;
    Phase phase = Phase::Approach;
    double goalStarted = 0.0;
    double phaseStarted = 0.0;
    double lastPress = -1.0;
    glm::vec3 lastProgressAt{0.0f};
    double lastProgressTime = 0.0;
    double behindSince = -1.0;  // game time the enemy stood close behind the fighter
    bool stickHeld = false;
    // The chain step seen last, to tell a new step from the same one.
    const void* seenRecord = nullptr;
    int seenIndex = -1;
    UNITSTATE seenState = UNITSTATE::IDLE;
    int stepsThisChain = 0;
    bool queuedThisStep = false;
    bool jumped = false;
    int propStruckBefore = 0;
    bool planned = false;
    bool finished_ = false;
};
