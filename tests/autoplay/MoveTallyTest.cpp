#include <gtest/gtest.h>

#include "autoplay/MoveTally.h"
#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;

// The fighter of the combat tests with a tally beside it; its running attacks and single grab
// play the kick clips, which carry a hit event.
struct TallyScene {
    TallyScene() {
        scene.combat->RunningPunch = attack("Kick1");
        scene.combat->RunningKick = attack("Kick2");
        scene.combat->grabCombo = attack("Kick3");
        tally = scene.world.createObject("MoveTally")->addComponent<MoveTally>();
        scene.frames(1);
    }
    // One press, then time for its clip to run out and its chain window to close.
    void strike(const char* action) {
        scene.press(action);
        scene.seconds(1.2f);
    }

    FightScene scene;
    MoveTally* tally = nullptr;
};

TEST(MoveTally, CountsEachBlowThatLandsOnceAndNamesEveryKindInOrder) {
    TallyScene t;
    EXPECT_EQ(t.tally->summary(),
              "moves: punch 0, kick 0, boxing 0, grab 0, grab combo 0, magic kick 0, "
              "running punch 0, running kick 0, power strike 0, fire 0, meteor 0");

    t.strike("Punch");  // nobody in front: a blow that lands nowhere is not counted
    EXPECT_EQ(t.tally->count(MoveTally::Punch), 0);

    engine::SceneObject* enemy = t.scene.target("Enemy", {-1.0f, 0.0f, 0.0f});
    t.scene.frames(2);
    for (const char* action : {"Punch", "Punch", "Kick", "runpunch", "runKick1", "GrabCombo"})
        t.strike(action);
    EXPECT_EQ(FightScene::hitsOf(enemy), 6);
    t.tally->powerLaunched(MoveTally::Meteor);
    EXPECT_EQ(t.tally->summary(),
              "moves: punch 2, kick 1, boxing 0, grab 1, grab combo 0, magic kick 0, "
              "running punch 1, running kick 1, power strike 0, fire 0, meteor 1");
}

}  // namespace
