// The single grab played with the touch buttons: the first tap takes hold and hides the fight
// buttons, and the grab's own button stays under the thumb for the blows that follow.
#include <gtest/gtest.h>

#include "arena/IEnemyUnit.h"
#include "arena/UnitStates.h"
#include "autoplay/InputDriving.h"
#include "combat/EnemyHandling.h"
#include "combat/HealthSystem.h"
#include "engine/core/World.h"
#include "tests/game/scenes/OpenLevel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A missing object and an inactive one both count as not shown. The last check of the test, that
// PunchButton is shown again, therefore also proves that the name is a real one.
bool shown(engine::World& world, const char* name) {
    engine::SceneObject* o = world.find(name);
    return o && o->activeInHierarchy();
}

}  // namespace

TEST(LevelGrab, TheGrabButtonStaysForTheSingleGrabsBlowsUntilTheFifthKnocksDown) {
    engine::World world;
    ASSERT_TRUE(openLevel(world, 2));
    ASSERT_TRUE(tapStart(world));
    world.advance(9.0f, kFrame);  // the first enemy has walked in
    engine::SceneObject* player = world.findWithTag("Player");
    engine::SceneObject* enemy = world.findWithTag("Enemy");
    ASSERT_TRUE(player && enemy);
    IEnemyUnit* unit = enemyhandling::unitOf(enemy);
    // With its AI off the enemy does not walk away or strike back, so it keeps the place given
    // below, 0.8 from the fighter along x and level with him in z.
    unit->setAIEnabled(false);
    player->transform().setPosition({-6.0f, 0.0f, 0.0f});
    enemy->transform().setPosition({-6.8f, 0.0f, 0.0f});
    world.advance(0.5f, kFrame);
    auto* health = enemy->getComponent<HealthSystem>();
    ASSERT_NE(health, nullptr);
    const int before = health->CurrentHp;

    // This first tap only has to take hold; the 0.2 s after it are 12 frames for the fight buttons
    // to hide.
    ASSERT_TRUE(InputDriving::tapButton(world, "GrabButton"));
    world.advance(0.2f, kFrame);
    EXPECT_FALSE(shown(world, "PunchButton")) << "the fight buttons hide while the grab holds";
    bool downed = false;
    // Counting starts at 2 because the hold was tap 1, so up to four more follow. The loop ends as
    // soon as the enemy is down, before the button is asked for again.
    for (int tap = 2; tap <= 5 && !downed; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(shown(world, "GrabButton")) << "the grab's button is there for the next blow";
        ASSERT_TRUE(InputDriving::tapButton(world, "GrabButton"));
        // Each blow gets up to 24 frames, 0.4 s, before the next tap. The state is read every
        // frame, and lying on the ground counts as well as falling.
        for (int f = 0; f < 24 && !downed; ++f) {
            world.step(kFrame);
            downed = unit->enemyState() == UNITSTATE::KNOCKDOWN ||
                     unit->enemyState() == UNITSTATE::KNOCKDOWNGROUNDED;
        }
    }
    EXPECT_TRUE(downed) << "the fifth blow of the grab knocks the enemy down";
    EXPECT_LT(health->CurrentHp, before);
    // Two seconds let the grab finish before the buttons are looked for again.
    world.advance(2.0f, kFrame);
    EXPECT_TRUE(shown(world, "PunchButton")) << "the fight buttons come back after the grab";
}
