// The kill box: whatever falls in is gone, and the fighter (or an enemy, when so set) falling
// in restarts the scene, behind the screen manager's fade when there is one.
#include <gtest/gtest.h>

#include "level/KillBox.h"
#include "level/UIManager.h"
#include "tests/level/WaveTestScene.h"

namespace {

// A scene with a wide pit. The box is 2 high and centred at -6, so it spans heights -7 to -5: a
// body placed at -3 has to fall into it, while one placed at -5.5 starts inside.
struct Pit : wavetest::WaveScene {
    KillBox* addKillBox(glm::vec3 at = {0.0f, -6.0f, 0.0f}) {
        engine::SceneObject* pit = addBox("KillBox", at, true);
        pit->getComponent<engine::BoxCollider>()->setSize({30.0f, 2.0f, 30.0f});
        return pit->addComponent<KillBox>();
    }
    engine::SceneObject* addBody(const std::string& tag, glm::vec3 at) {
        engine::SceneObject* o = world.createObject("Falling " + tag);
        o->setTag(tag);
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider>()->setSize({0.4f, 0.4f, 0.4f});
        o->addComponent<engine::Rigidbody>();
        return o;
    }
};

TEST(KillBox, AnythingThatFallsInIsDestroyedWhateverItsTag) {
    for (const char* tag : {"Untagged", "Enemy", "Player", "Knife", "dead"}) {
        Pit s;
        KillBox* box = s.addKillBox();
        // Switched off so that the Player row tests the destruction alone, without a restart
        // clearing the scene as well.
        box->RestartOnPlayerKill = false;
        engine::ObjectRef falling = s.addBody(tag, {0.0f, -3.0f, 0.0f});
        engine::ObjectRef bystander = s.addBody(tag, {5.0f, 10.0f, 0.0f});
        // Without gravity the bystander stays at height 10. It has the same tag as the falling
        // body, so its survival shows that falling in is what destroys.
        bystander->getComponent<engine::Rigidbody>()->setUseGravity(false);
        s.world.advance(1.5f);
        EXPECT_FALSE(falling) << tag;
        EXPECT_TRUE(bystander) << tag;
    }
}

// The enemy is removed by the box, not by a blow, yet its death must be announced exactly once for
// those who count enemies.
TEST(KillBox, AnEnemyThatFallsInAliveIsCountedDown) {
    Pit s;
    s.addKillBox()->RestartOnPlayerKill = false;
    int deaths = 0;
    EnemyActions::OnUnitDestroy.add(&deaths, [&](engine::SceneObject*) { ++deaths; });
    s.addBody("Enemy", {0.0f, -3.0f, 0.0f})->addComponent<EnemyAI>();
    s.world.advance(1.5f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(s.world.findAllWithTag("Enemy").empty());
}

TEST(KillBox, TheFighterOrASetEnemyFallingInRestartsTheSceneBehindTheFade) {
    const struct {
        const char* tag;
        bool restartOnPlayer, restartOnEnemy, screenManager;
        float restartsAfter;  // seconds; 0: never
    } cases[] = {
        {"Player", true, false, false, 0.05f}, {"Player", true, false, true, KillBox::kRestartFade},
        {"Player", false, true, false, 0.0f},  {"Enemy", false, true, true, KillBox::kRestartFade},
        {"Enemy", true, false, false, 0.0f},   {"Knife", true, true, false, 0.0f},
    };
    for (const auto& c : cases) {
        Pit s;
        // Loading the scene below counts as the first build, so 1 means no restart and 2 means
        // one. The pit and the body are added by the test, not by the scene's builder, so a
        // rebuilt scene cannot restart itself again.
        int builds = 0;
        s.world.registerScene("street", [&](engine::World& w) {
            ++builds;
            (void)w;
        });
        s.world.loadScene("street");
        if (c.screenManager) s.world.createObject("Screens")->addComponent<UIManager>();
        KillBox* box = s.addKillBox();
        box->RestartOnPlayerKill = c.restartOnPlayer;
        box->RestartOnEnemyKill = c.restartOnEnemy;
        s.addBody(c.tag, {0.0f, -5.5f, 0.0f});
        const std::string what = std::string(c.tag) + (c.screenManager ? " with screens" : "");
        s.world.advance(0.1f);
        if (c.restartsAfter == 0.0f) {
            s.world.advance(2.0f);
            EXPECT_EQ(builds, 1) << what;
            continue;
        }
        if (c.restartsAfter > 0.1f) {
            // With 0.1 seconds already gone, this stops 0.1 before the fade is due to end; the 0.3
            // that follow end 0.2 after it. The restart is thus pinned between the two checks.
            s.world.advance(c.restartsAfter - 0.2f);
            EXPECT_EQ(builds, 1) << what << ": restarted before the fade ended";
            s.world.advance(0.3f);
        }
        EXPECT_EQ(builds, 2) << what;
    }
}

}  // namespace
