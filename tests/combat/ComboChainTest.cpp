/*
 * Checks how the timing of presses turns into a chain of attacks. run() plays three seconds of a
 * fight, sends each press when it is due and returns the attack states the animator entered, which
 * the table compares with the expected steps. Whether a chain goes on depends on when a press
 * falls and, by default, on whether the step hit something. Two further cases cover the return to
 * idle and steps without a trigger.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;
using enum UNITSTATE;

// Presses have to be listed in rising order of time, because run() looks only at the next one and
// an early press behind a late one would wait for it.
struct Press {
    float at;  // seconds from the start of the run
    const char* action;
};

// A null configure keeps the scene's defaults. Without targetInFront the hit events touch nothing,
// which matters while comboContinueOnHit is on.
struct ChainCase {
    const char* name;
    bool targetInFront;
    std::function<void(PlayerCombat&)> configure;
    std::vector<Press> presses;
    std::vector<std::string> expectedSteps;
};

// Presses arrive at their times; the clips run their hit events; the steps the model's
// animator entered tell which attacks started, in order.
std::vector<std::string> run(const ChainCase& c) {
    FightScene scene;
    if (c.configure) c.configure(*scene.combat);
    // The target stands towards -x, the side to which an attack turns the fighter.
    if (c.targetInFront) scene.target("Enemy", {-1.0f, 0.0f, 0.0f});
    // The scene has already run a few frames to settle, so press times count from here and not
    // from the world's zero.
    const double start = scene.now();
    std::size_t next = 0;
    // The latest press comes at 1.9 s and its 0.5 s step ends near 2.4 s, so three seconds cover
    // each case.
    while (scene.now() - start < 3.0) {
        // Due presses go out before the frame is stepped, so a press can come up to one frame late
        // but is not skipped.
        while (next < c.presses.size() && scene.now() - start >= c.presses[next].at)
            scene.press(c.presses[next++].action);
        scene.frames(1);
    }
    return *scene.entered;
}

// A press at 0.05 s starts a step that ends at 0.55 s with a window until 1.05 s: a press at 0.7 s
// continues with Punch2, one at 1.2 s begins again with Punch1. In the first case the fourth
// press, at 1.3 s, falls into the last step and queues nothing.
TEST(ComboChain, StepsFollowTheQueueAndTheWindow) {
    // Each step lasts 0.5 s and leaves a window of 0.5 s after it; the hit lands at 0.2 s.
    const ChainCase cases[] = {
        {"presses during each step queue the next one",
         true,
         nullptr,
         {{0.05f, "Punch"}, {0.3f, "Punch"}, {0.8f, "Punch"}, {1.3f, "Punch"}},
         {"Punch1", "Punch2", "Punch3"}},
        {"presses inside the window continue, and the last step wraps to the first",
         true,
         nullptr,
         {{0.05f, "Punch"}, {0.7f, "Punch"}, {1.3f, "Punch"}, {1.9f, "Punch"}},
         {"Punch1", "Punch2", "Punch3", "Punch1"}},
        {"a press after the window starts over",
         true,
         nullptr,
         {{0.05f, "Punch"}, {1.2f, "Punch"}},
         {"Punch1", "Punch1"}},
        {"a step that touches nothing closes the window",
         false,
         nullptr,
         {{0.05f, "Punch"}, {0.7f, "Punch"}},
         {"Punch1", "Punch1"}},
        {"a step that touches nothing drops the queued press",
         false,
         nullptr,
         {{0.05f, "Punch"}, {0.3f, "Punch"}},
         {"Punch1"}},
        {"without continue-on-hit a miss still chains",
         false,
         [](PlayerCombat& c) { c.comboContinueOnHit = false; },
         {{0.05f, "Punch"}, {0.7f, "Punch"}},
         {"Punch1", "Punch2"}},
        {"a kick inside a punch step's window takes the next index of the kicks",
         true,
         nullptr,
         {{0.05f, "Punch"}, {0.7f, "Punch"}, {1.3f, "Kick"}},
         {"Punch1", "Punch2", "Kick3"}},
        {"a kick queued during a punch step is not a punch press",
         true,
         nullptr,
         {{0.05f, "Punch"}, {0.3f, "Kick"}},
         {"Punch1"}},
        {"switching actions restarts the chain when the scene asks for it",
         true,
         [](PlayerCombat& c) { c.resetComboChainOnChangeCombo = true; },
         {{0.05f, "Punch"}, {0.7f, "Kick"}},
         {"Punch1", "Kick1"}},
        {"the kick chain queues like the punch chain",
         true,
         nullptr,
         {{0.05f, "Kick"}, {0.3f, "Kick"}, {0.8f, "Kick"}},
         {"Kick1", "Kick2", "Kick3"}},
    };
    for (const ChainCase& c : cases)
        EXPECT_EQ(run(c), c.expectedSteps) << c.name;
}

TEST(ComboChain, TheFighterIsIdleAgainWhenTheChainEnds) {
    FightScene scene;
    scene.target("Enemy", {-1.0f, 0.0f, 0.0f});
    scene.press("Punch");
    scene.frames(1);
    EXPECT_EQ(scene.unitState(), PUNCH);
    EXPECT_EQ(scene.combat->attackIndex(), 0);
    // Past the 0.5 s step but still inside the window after it: idle returns with the end of the
    // step, not of the window.
    scene.seconds(0.55f);
    EXPECT_EQ(scene.unitState(), IDLE);
}

TEST(ComboChain, AMissingStepLeavesTheFighterWhereItWas) {
    FightScene scene;
    // Only the first step loses its trigger, and that is the one a fresh chain begins with.
    scene.combat->PunchCombo[0].animTrigger.clear();
    scene.press("Punch");
    scene.frames(1);
    EXPECT_EQ(scene.unitState(), IDLE);
    EXPECT_TRUE(scene.entered->empty());

    // A kick step plays even without a trigger of its own.
    scene.combat->KickCombo[0].animTrigger.clear();
    scene.press("Kick");
    scene.frames(1);
    EXPECT_EQ(scene.unitState(), KICK);
}

}  // namespace
