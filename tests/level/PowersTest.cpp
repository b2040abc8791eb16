// The two power buttons' rules, their countdown labels, and the fire and meteor powers that
// clear the street while the waves go on.
#include <gtest/gtest.h>

#include <string>

#include "arena/IEnemyUnit.h"
#include "combat/HealthSystem.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/CameraFollow.h"
#include "level/EnemyWave_System.h"
#include "level/ExtraPowerButtonHandler.h"
#include "level/PowerCountdown.h"
#include "level/PowerEffect.h"
#include "level/PowerLauncher.h"
#include "tests/level/WaveTestScene.h"

namespace {

using wavetest::level;

// An enemy whose answers are fixed except for two: whether it is on screen and whether it is dead.
// The button cases set those fields directly, so no AI, animation or health is needed.
class Foe : public engine::Component, public IEnemyUnit {
    KE_COMPONENT(Foe, engine::Component)
  public:
    bool meshVisible() const override { return onScreen; }
    DIRECTION facing() const override { return DIRECTION::Left; }
    UNITSTATE enemyState() const override { return UNITSTATE::IDLE; }
    bool engaging() const override { return true; }
    bool isDeadUnit() const override { return dead; }
    void setAIEnabled(bool) override {}
    void TurnToDir(DIRECTION) override {}
    bool aiEnabled() const override { return true; }
    void setEnemyState(UNITSTATE) override {}
    void setGrabAllowed(bool) override {}
    float targetDistance() const override { return 5.0f; }
    float attackReach() const override { return 1.4f; }
    bool crossesWalls() const override { return false; }
    engine::SceneObject* magicKickParticle() const override { return nullptr; }
    void Ready() override {}
    void CheckForHit() override {}
    bool onScreen = true;
    bool dead = false;
};

// A level with a player, a start wall, a camera rig and one power button. The player stands at x =
// -10 and the wall at x = 2, which leaves twelve units of room, so the button may show unless a
// case takes something away.
struct ButtonScene {
    ButtonScene() {
        engine::Log::setEcho(false);
        player = world.createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({-10.0f, 0.0f, 0.0f});
        engine::SceneObject* wall = world.createObject("START COLLIDER");
        wall->setTag("areaRestrict");
        wall->transform().setPosition({2.0f, 0.0f, 0.0f});
        rig = world.createObject("MC_gb");
        // Switched off, the component still holds CurrentAreaCollider, which the wave area test
        // sets.
        rig->addComponent<CameraFollow>()->setEnabled(false);  // the test places everything
        engine::SceneObject* camera = world.createObject("Main Camera", rig);
        camera->setTag(engine::Camera::kMainCameraTag);
        button = world.createObject("PowerButton");
        button->addComponent<engine::Image>();
        button->addComponent<engine::Button>();
        label = world.createObject("PowerLabel", button);
        handler = button->addComponent<ExtraPowerButtonHandler>();
        handler->Text = label;
    }
    // Puts a living, visible enemy at the given x and returns its component, so that a case can
    // change its state before the next frame.
    Foe* foe(float x) {
        engine::SceneObject* e = world.createObject("Enemy");
        e->setTag("Enemy");
        e->transform().setPosition({x, 0.0f, 0.0f});
        return e->addComponent<Foe>();
    }
    // Runs a frame first so that the handler can judge the scene as it now stands. The button, its
    // image and its label must be on together; a button that is partly hidden counts as not shown.
    bool shown() {
        world.runFrames(1);
        return button->getComponent<engine::Button>()->enabled() &&
               button->getComponent<engine::Image>()->enabled() && label->activeSelf();
    }
    engine::World world;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* rig = nullptr;
    engine::SceneObject* button = nullptr;
    engine::SceneObject* label = nullptr;
    ExtraPowerButtonHandler* handler = nullptr;
};

// The first row meets the whole rule, and the other rows change one thing in it, so a failure
// names the condition that broke. In the last row the player at -3.5 is 5.5 units from the wall at
// 2, which is too near.
TEST(PowerButtons, TheSecondButtonOnlyWithOneVisibleLivingEnemyAndRoom) {
    struct Case {
        const char* name;
        int enemies;
        bool dead, onScreen;
        float playerX;
        bool shown;
    };
    const Case cases[] = {
        {"one visible living enemy with room", 1, false, true, -10.0f, true},
        {"two living enemies on screen", 2, false, true, -10.0f, false},
        {"no enemy", 0, false, true, -10.0f, false},
        {"the enemy is dead", 1, true, true, -10.0f, false},
        {"the enemy is off screen", 1, false, false, -10.0f, false},
        {"too near the start wall", 1, false, true, -3.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene scene;
        scene.player->transform().setPosition({c.playerX, 0.0f, 0.0f});
        for (int i = 0; i < c.enemies; ++i) {
            // Two enemies stand at -12 and -13, so they don't share a spot.
            Foe* f = scene.foe(-12.0f - i);
            f->dead = c.dead;
            f->onScreen = c.onScreen;
        }
        EXPECT_EQ(scene.shown(), c.shown);
    }
}

// An area at -13 is three units from the player at -10 and hides the button, although the start
// wall is still twelve units away. Moved to -20 it leaves ten units, and the button comes back in
// the same scene, so hiding isn't final.
TEST(PowerButtons, TheEdgeOfTheCurrentWaveAreaCountsWhenThereIsOne) {
    ButtonScene scene;
    scene.foe(-12.0f);
    ASSERT_TRUE(scene.shown()) << "no wave area: only the start wall counts";
    engine::SceneObject* area = scene.world.createObject("WaveArea");
    area->transform().setPosition({-13.0f, 0.0f, 0.0f});
    scene.rig->getComponent<CameraFollow>()->CurrentAreaCollider =
        area->addComponent<engine::BoxCollider>();
    EXPECT_FALSE(scene.shown());
    area->transform().setPosition({-20.0f, 0.0f, 0.0f});
    EXPECT_TRUE(scene.shown());
}

struct CountdownScene {
    CountdownScene() {
        engine::Log::setEcho(false);
        engine::SceneObject* o = world.createObject("Countdown");
        o->setTag("Time_Controller");
        countdown = o->addComponent<time_controller_for_freez>();
        label = world.createObject("Label")->addComponent<engine::Label>();
        // Text that the countdown has to clear. With a label that began empty, the first check
        // would pass even if nothing was written.
        label->text = "old";
        countdown->Hurricane_Time = label;
        world.runFrames(1, 0.01f);
    }
    engine::World world;
    time_controller_for_freez* countdown = nullptr;
    engine::Label* label = nullptr;
};

TEST(PowerCountdown, CountsWholeSecondsDownAndRestartsFromItsFullLength) {
    CountdownScene scene;
    EXPECT_EQ(scene.label->text, "") << "empty until a power is used";
    // Started by tag and message here, and by a direct call further down; both ways must work.
    scene.world.findWithTag("Time_Controller")->sendMessage(PowerCountdown::Op::Start_Work);
    scene.world.advance(0.2f, 0.01f);
    EXPECT_EQ(scene.label->text, "7");
    scene.world.advance(3.0f, 0.01f);
    EXPECT_EQ(scene.label->text, "4");
    // Started again while running: the full seven seconds from now.
    scene.countdown->Start_Work();
    scene.world.advance(0.6f, 0.01f);
    EXPECT_EQ(scene.label->text, "6");
    scene.world.advance(6.0f, 0.01f);  // 0.4 s left
    EXPECT_EQ(scene.label->text, "0");
    EXPECT_TRUE(scene.countdown->counting());
    scene.world.advance(0.5f, 0.01f);
    EXPECT_EQ(scene.label->text, "");
    EXPECT_FALSE(scene.countdown->counting());
}

// After 0.3 s there are 11.7 s left, which reads 12. The next 11.8 s bring the total to 12.1 s,
// just past the end.
TEST(PowerCountdown, TheSwordsRunsTwelveSeconds) {
    engine::World world;
    auto* sword = world.createObject("Sword")->addComponent<TimeControllerSwordAttack>();
    auto* label = world.createObject("Label")->addComponent<engine::Label>();
    sword->Hurricane_Time = label;
    world.runFrames(1, 0.01f);
    sword->Start_Work();
    world.advance(0.3f, 0.01f);
    EXPECT_EQ(label->text, "12");
    world.advance(11.8f, 0.01f);
    EXPECT_EQ(label->text, "");
}

// An enemy that dies the way the game's do: its health system's death message counts it out.
class DiesLikeAnEnemy : public engine::Component {
    KE_COMPONENT(DiesLikeAnEnemy, engine::Component)
  public:
    static void bindOperations(engine::Operations<DiesLikeAnEnemy>& ops) {
        // Ties Death to the message the health system sends, so an enemy killed by a power ends up
        // here without a direct call.
        ops.bind<&DiesLikeAnEnemy::Death>(HealthSystem::Sends::Death);
    }
    void Death() {
        // Raised before the destroy, while the object its listeners receive still exists.
        EnemyActions::OnUnitDestroy.raise(&object());
        world().destroy(&object());
    }
};

// A running wave level with the first enemies already out, a template for the enemies and one for
// a short fire. The waves start and run a frame before the player is added.
struct PowerLevel : wavetest::WaveScene {
    PowerLevel() {
        world.system<engine::Resources>().registerTemplate("Brawler", [](engine::World& w) {
            engine::SceneObject* e = w.createObject("Brawler");
            e->setTag("Enemy");
            auto* health = e->addComponent<HealthSystem>();
            health->MaxHp = 80;
            health->CurrentHp = 80;
            e->addComponent<DiesLikeAnEnemy>();
            return e;
        });
        world.system<engine::Resources>().registerTemplate("TestFire", [](engine::World& w) {
            engine::SceneObject* fire = w.createObject("TestFire");
            auto* effect = fire->addComponent<PowerEffect>();
            // The fire burns for two seconds and kills at the end of them: the test finds its
            // enemies alive at 1.9 s and gone at 2.1 s.
            effect->lifetime = 2.0f;
            effect->stopTime = 0.5f;
            return fire;
        });
        // Levels are picked by index from zero, so 1 selects the second entry: five enemies, at
        // most three at a time. That gives the three at the start and the two that follow.
        game_data::Instance().level_no = 1;
        engine::SceneObject* o = world.createObject("WaveSystem");
        // Kept inactive while its fields are filled in, so that the wave system wakes with its
        // levels, prefabs and spawn point in place.
        o->setActive(false);
        waves = o->addComponent<EnemyWave_System>();
        waves->LEVELS = {level(3, {3}), level(3, {5})};
        waves->Enemy_Prefabs = {"Brawler"};
        waves->EnemySpawnPositionBoxing = spawnPoint;
        waves->Level_Complete_Bar = &bar->object();
        o->setActive(true);
        world.runFrames(1);
        player = addPlayer();
    }
    EnemyWave_System* waves = nullptr;
    engine::SceneObject* player = nullptr;
};

TEST(Powers, AFireAtThreeLivingEnemiesKillsAllThreeWhenItStopsAndTheWavesGoOn) {
    PowerLevel s;
    ASSERT_EQ(s.enemies().size(), 3u);
    std::vector<engine::ObjectRef> first;
    // References that turn false once their object is destroyed; plain pointers couldn't be tested
    // after the deaths.
    for (engine::SceneObject* e : s.enemies())
        first.emplace_back(e);
    engine::SceneObject* launcherObject = s.world.createObject("FireButton");
    auto* launcher = launcherObject->addComponent<PowerLauncher>();
    launcher->effectTemplate = "TestFire";
    engine::SceneObject* fire = launcher->Launch();
    ASSERT_NE(fire, nullptr);
    EXPECT_FLOAT_EQ(fire->transform().position().x, s.player->transform().position().x - 5.0f)
        << "on the fighting side of the fighter";
    engine::Ref<engine::SceneObject> effect(fire);
    s.world.advance(1.9f);
    EXPECT_EQ(s.enemies().size(), 3u) << "burning";
    s.world.advance(0.2f);
    for (const engine::ObjectRef& e : first)
        EXPECT_FALSE(e) << "every one of the first three died";
    EXPECT_EQ(GameManager::total_enemies_killed, 3);
    // Five in the wave less the three killed leaves two, which come in without a further call from
    // the test.
    EXPECT_EQ(s.enemies().size(), 2u) << "the rest of the wave comes in";
    EXPECT_TRUE(effect) << "the flames die down first";
    // About 4.5 s after the launch, well past the burning and the dying down.
    s.world.advance(2.6f);
    EXPECT_FALSE(effect);
}

// Touches the same enemy twice. The first contact shows what happens to its body, the second that
// the burn kills it and that the death is counted.
TEST(Powers, ABurningPieceKillsTheEnemyItTouchesAndLetsItFloat) {
    PowerLevel s;
    engine::SceneObject* victim = s.enemies().front();
    auto* body = victim->addComponent<engine::Rigidbody>();
    engine::SceneObject* meteor = s.world.createObject("Meteor");
    auto* burn = meteor->addComponent<PowerBurn>();
    engine::ObjectRef ref(victim);
    // Held alive for a moment, so the body can be read after the flames touched it (outside a
    // frame a death takes the object with it at once).
    auto* health = victim->getComponent<HealthSystem>();
    ASSERT_NE(health, nullptr);
    health->invulnerable = true;
    // The contact is made by hand, with just the touched object filled in, so no physics step is
    // needed.
    burn->onCollisionEnter(engine::Collision{nullptr, victim});
    EXPECT_FALSE(body->detectCollisions());
    EXPECT_FALSE(body->useGravity());
    health->invulnerable = false;
    burn->onCollisionEnter(engine::Collision{nullptr, victim});
    // The frame lets the destruction finish before the reference is tested.
    s.world.runFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameManager::total_enemies_killed, 1);
}

}  // namespace
