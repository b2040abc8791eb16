/*
 * Calls the functions that a fighter's model offers to its animations and checks what they do to
 * the rest of the game: pushes on the body, spawned effects and projectiles, slow motion, camera
 * cuts and the end of an attack. The bridge on the model is the entry point, and it passes the
 * work on to the combat component, the physics body or the enemy above it in the hierarchy.
 * Spawned objects come from templates registered by name, so a test registers a template first,
 * triggers the event and then looks the result up by that name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "arena/Projectile.h"
#include "arena/ProjectileSpawnPos.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "tests/combat/FightScene.h"

namespace {

using namespace fighttest;
using enum UNITSTATE;

// The fighter is put on the ground at once, so the events run on a grounded fighter without
// waiting for it to settle.
struct ModelEvents : ::testing::Test {
    ModelEvents() : scene(false) { scene.setGrounded(true); }

    // Templates that leave a marker object where they were spawned.
    void registerMarker(const std::string& name) {
        // The name is captured by value because the template runs later, when the caller's string
        // may be gone.
        scene.world.system<engine::Resources>().registerTemplate(
            name, [name](engine::World& w) { return w.createObject(name); });
    }

    FightScene scene;
};

TEST_F(ModelEvents, APushStartsAtItsSpeedAlongTheFacingAndEasesOut) {
    scene.bridge->SetDirection(DIRECTION::Right);
    // Facing Right is -x, so a force of 3 becomes a velocity of -3.
    scene.bridge->AddForce(3.0f);
    scene.world.step(0.02f);  // right after the first physics step the push sets its speed
    EXPECT_NEAR(scene.body->velocity().x, -3.0f, 1e-4f);
    const float x = scene.player->transform().position().x;
    scene.world.step(0.02f);
    // Full speed would cover 3 * 0.02 = 0.06 in this step; more than half of that is required,
    // which leaves room for the push to ease.
    EXPECT_LT(scene.player->transform().position().x, x - 0.03f);
    for (int i = 0; i < 8; ++i)
        scene.world.step(0.02f);
    // Ten steps, 0.2 seconds, after the push began it has faded out.
    EXPECT_NEAR(scene.body->velocity().x, 0.0f, 0.05f);

    scene.bridge->SetDirection(DIRECTION::Left);
    // Left is +x, so a force of -2 gives -2 in x, against the facing.
    scene.bridge->AddForce(-2.0f);
    scene.world.step(0.02f);
    EXPECT_NEAR(scene.body->velocity().x, -2.0f, 1e-4f) << "a negative force pushes backwards";
}

TEST_F(ModelEvents, EffectsAppearAtTheirHeightsAboveTheModel) {
    // Each row pairs the field that names an effect with the event that shows it, so one loop body
    // can check them all.
    struct Case {
        std::function<void(UnitAnimator&, const std::string&)> set;
        std::function<void(UnitAnimator&)> show;
        float height;
    };
    const Case cases[] = {
        {[](UnitAnimator& u, const std::string& n) { u.HitEffect = n; },
         [](UnitAnimator& u) { u.ShowHitEffect(); }, 1.6f},
        {[](UnitAnimator& u, const std::string& n) { u.DefendEffect = n; },
         [](UnitAnimator& u) { u.ShowDefendEffect(); }, 1.3f},
        {[](UnitAnimator& u, const std::string& n) { u.DustEffectLand = n; },
         [](UnitAnimator& u) { u.ShowDustEffectLand(); }, 0.13f},
        {[](UnitAnimator& u, const std::string& n) { u.DustEffectJump = n; },
         [](UnitAnimator& u) { u.ShowDustEffectJump(); }, 0.13f},
    };
    // Away from the origin, so an effect spawned at the world's centre instead of at the model
    // would fail on x or z.
    scene.player->transform().setPosition({2.0f, 0.0f, 1.0f});
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each row keeps the lookup from finding the marker of an earlier one.
        const std::string name = "effect" + std::to_string(n++);
        registerMarker(name);
        c.set(*scene.bridge, name);
        c.show(*scene.bridge);
        engine::SceneObject* spawned = scene.world.find(name);
        ASSERT_NE(spawned, nullptr) << name;
        const glm::vec3 at = spawned->transform().position();
        EXPECT_NEAR(at.x, 2.0f, 1e-4f);
        EXPECT_NEAR(at.y, c.height, 1e-4f) << name;
        EXPECT_NEAR(at.z, 1.0f, 1e-4f);
    }
    // No template set, or one that does not exist: nothing, and no fault.
    scene.bridge->HitEffect = "no-such-effect";
    scene.bridge->ShowHitEffect();
}

// The slow motion depends on two flags: the pending finishing blow lets it begin, and the started
// level lets the next allowed attack end it.
TEST_F(ModelEvents, AFinishingBlowSlowsTheGameUntilTheNextAttackIsAllowed) {
    scene.bridge->SlowMoAttack();
    EXPECT_FLOAT_EQ(scene.world.time().timeScale, 1.0f) << "no finishing blow pending";

    scene.combat->enemyIsGoingToDead = true;
    scene.bridge->SlowMoAttack();
    EXPECT_FLOAT_EQ(scene.world.time().timeScale, 0.3f);
    // The flag is used up by the slow motion, so one finishing blow cannot slow the game twice.
    EXPECT_FALSE(scene.combat->enemyIsGoingToDead);

    // Before the level has started the slow motion holds.
    scene.bridge->Allow_Attack();
    EXPECT_FLOAT_EQ(scene.world.time().timeScale, 0.3f);

    // A minimal level starter. It publishes its flag by name, which is how code that does not know
    // this type can read it.
    struct Starter : engine::Component {
        KE_COMPONENT(Starter, engine::Component)
      public:
        static void bindOperations(engine::Operations<Starter>& ops) {
            ops.field<&Starter::IsGameStarted>("IsGameStarted");
        }
        bool IsGameStarted = true;
    };
    engine::SceneObject* starter = scene.world.createObject("GameStarter");
    starter->setTag("GameStarter");
    starter->addComponent<Starter>();
    scene.bridge->_GameStarter = starter;
    scene.bridge->Allow_Attack();
    // Same call as before; the starter with its flag set is what lets normal speed return.
    EXPECT_FLOAT_EQ(scene.world.time().timeScale, 1.0f);
}

TEST_F(ModelEvents, ACameraShakeReachesTheMainCamera) {
    scene.bridge->CamShake(0.4f);  // no main camera: nothing to shake
    ShakeRecorder* camera = scene.mainCamera();
    // Sent by name with a value, so this also covers the route through the message system and not
    // just the direct call.
    scene.model->sendMessage(engine::Name("CamShake"), 0.4f);
    // A single entry also shows that the earlier shake, made without a camera, was dropped and not
    // kept for later.
    EXPECT_EQ(camera->shakes, std::vector<float>{0.4f});
}

TEST_F(ModelEvents, CinematicCutsFollowTheFacingAndLockTheFightButtons) {
    // A button here is an object with an image; whether it takes touches is read from that image's
    // raycastTarget.
    auto button = [&](const char* name) {
        engine::SceneObject* b = scene.world.createObject(name);
        b->addComponent<engine::Image>();
        return b;
    };
    scene.combat->Button_HIT = button("Hit");
    scene.combat->dEFEND_bTN = button("Defend");
    // Two cameras on each side, so that a count of one proves a single camera was picked and not
    // the whole list.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* left = scene.world.createObject("Left");
        engine::SceneObject* right = scene.world.createObject("Right");
        left->setActive(false);
        right->setActive(false);
        scene.combat->Second_Cams_Left.emplace_back(left);
        scene.combat->SecondCams_Right.emplace_back(right);
    }
    auto anyOn = [](const std::vector<engine::ObjectRef>& cams) {
        int on = 0;
        for (const auto& c : cams)
            on += c->activeSelf() ? 1 : 0;
        return on;
    };
    auto takesTouches = [](const engine::ObjectRef& b) {
        return b->getComponent<engine::Image>()->raycastTarget;
    };

    // Never turned: nothing switches on, yet the buttons lock.
    scene.bridge->Enable_Cameras();
    EXPECT_EQ(anyOn(scene.combat->Second_Cams_Left) + anyOn(scene.combat->SecondCams_Right), 0);
    EXPECT_FALSE(takesTouches(scene.combat->Button_HIT));
    EXPECT_FALSE(takesTouches(scene.combat->dEFEND_bTN));

    scene.combat->currentDirection = DIRECTION::Right;
    scene.bridge->Enable_Cameras();
    // Exactly one camera on the facing side comes on, whichever it is; the check does not depend
    // on which one was chosen.
    EXPECT_EQ(anyOn(scene.combat->SecondCams_Right), 1);
    EXPECT_EQ(anyOn(scene.combat->Second_Cams_Left), 0);

    scene.combat->SecondCamera = scene.world.createObject("Second");
    engine::SceneObject* main = scene.world.createObject("Main");
    // Switched off first, so that ending the cut can be seen switching it back on.
    main->setActive(false);
    scene.combat->MainCamera = main;
    scene.bridge->OFF_ScondCamera();
    EXPECT_EQ(anyOn(scene.combat->SecondCams_Right), 0);
    EXPECT_TRUE(main->activeSelf());
    EXPECT_TRUE(takesTouches(scene.combat->Button_HIT));
    EXPECT_TRUE(takesTouches(scene.combat->dEFEND_bTN));
}

TEST_F(ModelEvents, TheModelsReadyEndsTheAttackExceptDuringTheGrabChain) {
    scene.press("Punch");
    ASSERT_EQ(scene.unitState(), PUNCH);
    scene.bridge->Ready();
    EXPECT_EQ(scene.unitState(), IDLE);

    // Set directly, without playing the grab. Ready must leave this state alone, or an animation's
    // end would break the chain off halfway.
    scene.state->SetState(UNITSTATE::GRABCOMBO);
    scene.bridge->Ready();
    EXPECT_EQ(scene.unitState(), UNITSTATE::GRABCOMBO);
}

TEST(ModelEventsOnEnemies, AnEnemyModelReachesTheEnemysOwnHitTestAndEnd) {
    FightScene scene(false);
    engine::SceneObject* enemy = scene.world.createObject("Enemy");
    auto* ai = enemy->addComponent<FakeEnemy>();
    engine::SceneObject* model = scene.world.createObject("Model", enemy);
    auto* bridge = model->addComponent<UnitAnimator>();
    // The model's parent has an enemy component and no fighter, so both calls must land there,
    // once each.
    bridge->Check4Hit();
    bridge->Ready();
    EXPECT_EQ(ai->hitTests, 1);
    EXPECT_EQ(ai->readyCalls, 1);

    engine::SceneObject* bare = scene.world.createObject("Crate");
    auto* orphan = scene.world.createObject("Model", bare)->addComponent<UnitAnimator>();
    orphan->Check4Hit();
    // With neither a fighter nor an enemy above the model, the hit test has no one to go to and
    // the log names the parent object instead.
    EXPECT_TRUE(engine::Log::containsSubstring("Crate"));
}

TEST_F(ModelEvents, AThrownWeaponBecomesItsProjectile) {
    engine::Resources& resources = scene.world.system<engine::Resources>();
    for (const char* name : {"ProjectileKnife", "ProjectileStone", "ProjectileBullet"}) {
        // Each template carries a Projectile component, because the checks read the direction and
        // damage from it after the spawn.
        resources.registerTemplate(name, [name](engine::World& w) {
            engine::SceneObject* o = w.createObject(name);
            o->addComponent<Projectile>();
            return o;
        });
    }
    scene.combat->BulletSpawnPos = scene.world.createObject("Muzzle");
    // The height of 1.2 tells this default spawn point apart from the hand marker at 1.5 further
    // down.
    scene.combat->BulletSpawnPos->transform().setPosition({-0.5f, 1.2f, 0.0f});
    struct Case {
        const char* weapon;
        const char* projectile;
    };
    const Case cases[] = {
        {"Knife", "ProjectileKnife"}, {"Rock", "ProjectileStone"}, {"Gun", "ProjectileBullet"}};
    for (const Case& c : cases) {
        Weapon w;
        w.weaponName = c.weapon;
        w.damageObject = attack(std::string(c.weapon) + "Hit");
        // A recognisable value, so that finding 7 on the projectile shows it took its damage from
        // the weapon.
        w.damageObject.damage = 7;
        scene.combat->equipWeapon(w);
        scene.combat->currentDirection = DIRECTION::Right;
        // The argument has no say: the equipped weapon's name picks the template, Rock for example
        // giving ProjectileStone.
        scene.bridge->SpawnProjectile("ignored");
        engine::SceneObject* p = scene.world.find(c.projectile);
        ASSERT_NE(p, nullptr) << c.weapon;
        EXPECT_NEAR(p->transform().position().y, 1.2f, 1e-4f);
        auto* projectile = p->getComponent<Projectile>();
        EXPECT_EQ(projectile->direction, DIRECTION::Right);
        EXPECT_EQ(projectile->currentDamage().damage, 7);
    }
    EXPECT_TRUE(engine::Log::contains("bullet instantiated"));

    // A marker under the hand bone wins over the default spawn point.
    scene.combat->weaponBone = scene.world.createObject("Hand", scene.player);
    engine::SceneObject* marker = scene.world.createObject("Tip", scene.combat->weaponBone.get());
    marker->addComponent<ProjectileSpawnPos>();
    marker->transform().setPosition({-0.3f, 1.5f, 0.0f});
    Weapon knife;
    knife.weaponName = "Knife";
    scene.combat->equipWeapon(knife);
    // The projectiles from the table are still in the world, so the check compares counts instead
    // of expecting one.
    const std::size_t before = scene.world.findObjectsOfType<Projectile>().size();
    scene.bridge->SpawnProjectile("");
    const auto projectiles = scene.world.findObjectsOfType<Projectile>();
    ASSERT_EQ(projectiles.size(), before + 1);
    // Relies on the newest projectile being last in the list.
    EXPECT_NEAR(projectiles.back()->transform().position().y, 1.5f, 1e-4f);

    // Any other weapon throws nothing.
    Weapon bat;
    bat.weaponName = "Bat";
    scene.combat->equipWeapon(bat);
    scene.bridge->SpawnProjectile("");
    // The count still includes the knife just thrown, so an unchanged number means the bat added
    // nothing.
    EXPECT_EQ(scene.world.findObjectsOfType<Projectile>().size(), before + 1);
}

// The timeline is a delay of 0.5 seconds, then two seconds of blinking, then removal of the whole
// enemy and not just its model.
TEST(Flicker, ADyingBodyBlinksForTwoSecondsAndIsRemoved) {
    FightScene scene(false);
    engine::SceneObject* enemy = scene.world.createObject("Enemy");
    engine::SceneObject* model = scene.world.createObject("Model", enemy);
    auto* bridge = model->addComponent<UnitAnimator>();
    auto* renderer = scene.world.createObject("Mesh", model)->addComponent<engine::MeshRenderer>();
    // This reference turns false once the object is destroyed, where a raw pointer would be left
    // dangling.
    engine::Ref<engine::SceneObject> alive(enemy);
    bridge->StartFlicker(0.5f);
    scene.seconds(0.4f);
    // At 0.4 seconds the delay of 0.5 is still running, so the mesh must not have blinked yet.
    EXPECT_TRUE(renderer->enabled());
    bool blinked = false;
    for (int i = 0; i < 60; ++i) {
        scene.frames(1);
        // Remembers any frame with the mesh off, since the blink may well be in its visible phase
        // when the loop ends.
        blinked = blinked || !renderer->enabled();
    }
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(alive);
    scene.seconds(1.6f);
    // Removal is due at 0.5 + 2 = 2.5 seconds. The waits of 0.4 and 1.6 together with the sixty
    // frames between them go past it.
    EXPECT_FALSE(alive);

    // A body with nothing to draw goes at once after the delay.
    engine::SceneObject* bare = scene.world.createObject("Bare");
    engine::Ref<engine::SceneObject> bareAlive(bare);
    scene.world.createObject("Model", bare)->addComponent<UnitAnimator>()->StartFlicker(0.2f);
    // Just past the delay of 0.2, far too early for a body that went through the two seconds of
    // blinking.
    scene.seconds(0.25f);
    EXPECT_FALSE(bareAlive);
}

}  // namespace
