// The magic kick in a level: its close-up frames the fighter and the victim clear of the fight
// buttons, and among a crowd, whichever way the fighter faced when the button was pressed and
// however near the far end wall it stands, the kick lands on its victim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/IEnemyUnit.h"
#include "autoplay/InputDriving.h"
#include "combat/EnemyHandling.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "combat/UIButton.h"
#include "combat/UnitState.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/sceneries/Sceneries.h"
#include "tests/game/scenes/OpenLevel.h"
#include "tests/game/scenes/TouchTargets.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct KickCase {
    const char* name;
    float fighterX;
    DIRECTION facedBeforePress;
};

// What a unit fills on screen: the box round its feet, its raised fists and its sides.
engine::UiRect onScreen(const engine::Camera& camera, const glm::vec3& feet) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (float dx : {-0.45f, 0.45f})
        for (float dz : {-0.3f, 0.3f})
            for (float up : {0.0f, 2.0f}) {
                const glm::vec3 p = camera.worldToScreenPoint(feet + glm::vec3(dx, up, dz));
                lo = glm::min(lo, glm::vec2(p));
                hi = glm::max(hi, glm::vec2(p));
            }
    return engine::UiRect::fromMinMax(lo, hi);
}

}  // namespace

TEST(LevelMagicKick, TheCloseUpShowsFighterAndVictimClearOfTheButtons) {
    const glm::vec2 screens[] = {{1280, 720}, {2400, 1080}};  // 16:9 and a tall phone
    for (glm::vec2 screen : screens) {
        SCOPED_TRACE(screenName(screen));
        engine::World world;
        ASSERT_TRUE(openLevelOn(world, 2, screen));
        world.advance(9.0f, kFrame);  // the first enemy has walked in
        engine::SceneObject* player = world.findWithTag("Player");
        engine::SceneObject* victim = world.findWithTag("Enemy");
        ASSERT_TRUE(player && victim);
        player->transform().setPosition({-6.0f, 0.0f, 0.0f});
        victim->transform().setPosition({-8.5f, 0.0f, 0.0f});
        enemyhandling::unitOf(victim)->setAIEnabled(false);  // it waits for the kick
        world.advance(1.0f, kFrame);
        engine::Camera* follow = engine::Camera::current(world);
        ASSERT_TRUE(InputDriving::pressAction(world, "MAGICKICK"));
        world.advance(0.2f, kFrame);  // the kick gathers its victim
        engine::Camera* closeUp = engine::Camera::current(world);
        ASSERT_NE(closeUp, follow) << "the kick cuts to its close-up";

        const engine::UiRect frame{0.0f, 0.0f, screen.x, screen.y};
        const std::vector<TouchTarget> buttons = touchTargets(world);
        ASSERT_GT(buttons.size(), 10u);
        for (engine::SceneObject* unit : {player, victim}) {
            SCOPED_TRACE(unit->name());
            const engine::UiRect body = onScreen(*closeUp, unit->transform().position());
            EXPECT_TRUE(body.min().x >= 0.0f && body.max().x <= frame.width &&
                        body.min().y >= 0.0f && body.max().y <= frame.height)
                << "in the picture";
            EXPECT_GT(body.height, 0.3f * screen.y) << "seen close up";
            for (const TouchTarget& b : buttons)
                EXPECT_FALSE(body.overlaps(b.rect))
                    << "under " << b.name << " of " << body.x << "," << body.y << " " << body.width
                    << "x" << body.height;
        }
    }
}

TEST(LevelMagicKick, LandsOnItsVictimInACrowd) {
    const KickCase cases[] = {
        {"facing the crowd", -10.0f, DIRECTION::Right},
        {"turned away from the crowd", -10.0f, DIRECTION::Left},
        // The far end wall stops the fighter's leap; enemies walk on beyond it.
        {"with its back to nothing but the far wall", sceneries::kArenaFarWallX + 0.4f,
         DIRECTION::Right},
    };
    for (const KickCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        ASSERT_TRUE(openLevel(world, 2));  // the rooftop: a short arena with a far wall
        ASSERT_TRUE(tapStart(world));
        world.advance(0.5f, kFrame);
        for (int i = 0; i < 3; ++i)
            world.system<engine::Resources>().spawn("Enemy_Punk", {-30.0f, 0.0f, 3.0f},
                                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        world.step(kFrame);
        const std::vector<engine::SceneObject*> crowd = enemyhandling::enemies(world);
        ASSERT_GE(crowd.size(), 4u);
        engine::SceneObject* player = world.findWithTag("Player");
        ASSERT_NE(player, nullptr);
        auto* combat = player->getComponent<PlayerCombat>();
        auto* state = player->getComponent<UnitState>();

        // The victim, the first enemy, off to one side; the others stand packed round the
        // spot the kick holds it at, 2.6 m down -x, where every attack is made.
        const float spot = c.fighterX - 2.6f;
        const glm::vec3 places[] = {{c.fighterX - 1.0f, 0.0f, 2.5f},
                                    {spot, 0.0f, 1.0f},
                                    {spot, 0.0f, -1.0f},
                                    {spot - 1.0f, 0.0f, 0.0f}};
        player->transform().setPosition({c.fighterX, 0.0f, 0.0f});
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            enemyhandling::unitOf(crowd[i])->setAIEnabled(false);
            crowd[i]->transform().setPosition(places[i % 4]);
        }
        combat->currentDirection = c.facedBeforePress;
        world.advance(0.5f, kFrame);  // the model has turned to the facing
        ASSERT_EQ(state->currentState, UNITSTATE::IDLE);

        engine::SceneObject* victim = crowd.front();
        auto* health = victim->getComponent<HealthSystem>();
        const int before = health->CurrentHp;
        ASSERT_TRUE(InputDriving::pressAction(world, "MAGICKICK"));
        world.advance(0.2f, kFrame);
        EXPECT_LT(victim->transform().position().x, player->transform().position().x)
            << "held in front of the kick, which is made down -x";
        for (int frame = 0; frame < 240 && health->CurrentHp == before; ++frame)
            world.step(kFrame);
        EXPECT_LT(health->CurrentHp, before) << "the kick reached its victim";
    }
}
