// The enemy templates: each type spawns with what the fight rules look for, its controller
// answers every trigger the rules set, its attack clips run the hit test, and the street
// weapons lie ready to be picked up.
#include "combat/UnitAnimator.h"
#include "combat/UnitStateNames.h"
#include "enemies/WeaponPickup.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyAnimatorController.h"
#include "tests/game/enemies/EnemyArena.h"

namespace enemyarena {
namespace {

// Spawns enemies from the roster into the arena and holds them against the roster's own records,
// so a type added to the data is covered without new test code. Some tests look at an enemy as
// built: its components, controller states and clip events. Others drive it through ATTACK, Hit
// and Ready, let frames pass and then read back the state, the animator's current state name or
// the fighter's health. Frames have to run between an action and its check, because the model
// follows the rules only as the world advances. EnemyManager keeps its list in static storage, so
// the tests that count or replace enemies depend on it starting out empty.
struct Templates : Arena {};

TEST_F(Templates, EachEnemyTypeSpawnsWithWhatTheFightLooksFor) {
    // The enemies stand in a row from x = 0 upwards, three units apart, so the fighter at -30 is
    // at least thirty units from each of them while they are looked over.
    spawnPlayer({-30, 0.02f, 0});
    float x = 0.0f;
    for (const EnemyType& t : roster.types) {
        SCOPED_TRACE(t.name);
        EnemyAI* ai = spawnEnemy(t, {x, 0, 0});
        x += 3.0f;
        ASSERT_NE(ai, nullptr);
        engine::SceneObject& e = ai->object();
        EXPECT_EQ(e.tag(), "Enemy");
        EXPECT_EQ(e.layer(), engine::Layers::index("Enemy"));
        EXPECT_EQ(e.getComponent<HealthSystem>()->MaxHp, t.hitPoints);
        ASSERT_NE(e.getComponent<engine::Rigidbody>(), nullptr);
        // The body is moved by physics but has to stay upright; a capsule free to rotate would tip
        // over at the first push.
        EXPECT_TRUE(e.getComponent<engine::Rigidbody>()->freezeRotation());
        EXPECT_NE(e.getComponent<engine::CapsuleCollider>(), nullptr);
        auto* bridge = e.getComponentInChildren<UnitAnimator>();
        ASSERT_NE(bridge, nullptr);
        EXPECT_NE(bridge->object().getComponent<engine::Animator>(), nullptr);
        EXPECT_TRUE(ai->mesh);
        EXPECT_TRUE(ai->weaponBone);
        EXPECT_TRUE(ai->enableAI);
        EXPECT_EQ(ai->AttackList.size(), t.attacks.size());
        EXPECT_FLOAT_EQ(ai->defendChance, t.defendChance);
    }
    // Ground contact and the street name are read only after these frames, not straight after the
    // spawn, so the enemies have had time to settle and start up.
    frames(60);
    for (EnemyAI* ai : world.findObjectsOfType<EnemyAI>()) {
        EXPECT_TRUE(ai->IsGrounded()) << ai->object().name();
        EXPECT_FALSE(ai->enemyName.empty()) << "a street name from the list";
    }
    // One entry for each spawned enemy: a type that fails to register, registers twice, or is left
    // over from an earlier test changes this count.
    EXPECT_EQ(EnemyManager::enemyList.size(), roster.types.size());
}

TEST_F(Templates, EveryTriggerTheRulesSetHasAStateAndAttacksRunTheHitTest) {
    for (const EnemyType& t : roster.types) {
        SCOPED_TRACE(t.name);
        // Cleared for each type, so the lines read below come from this controller's build alone.
        // A single line at Warning or above fails the type.
        engine::Log::clear();
        engine::ControllerPtr c = buildEnemyController(t, 0.8f);
        for (const engine::LogLine& l : engine::Log::lines())
            EXPECT_LT(l.level, engine::LogLevel::Warning) << l.text;
        for (const std::string& trigger : enemyReactionTriggers()) {
            // The lookups return an index, where 0 is a valid find and a negative number means
            // there is none, hence the comparison with 0. A reaction's state bears the same name
            // as its trigger, so one string serves for both lookups.
            EXPECT_GE(c->findParameter(engine::Name(trigger)), 0) << trigger;
            const std::string state = trigger;
            EXPECT_GE(c->findState(engine::Name(state)), 0) << trigger;
        }
        EXPECT_GE(c->findParameter(engine::Name("MovementSpeed")), 0);
        EXPECT_GE(c->findParameter(engine::Name("isDead")), 0);
        for (const DamageObject& a : t.attacks) {
            const int s = c->findState(engine::Name(a.animTrigger));
            // This has to stop the test, because the index is cast to an unsigned type next: -1
            // would become a huge subscript into the states.
            ASSERT_GE(s, 0) << a.animTrigger;
            const engine::AnimatorState& state = c->states()[static_cast<std::size_t>(s)];
            ASSERT_TRUE(state.clip);
            // The record's duration and the clip's length are two separate numbers. If they drift
            // apart, the rules end the attack before or after the model has finished it.
            EXPECT_FLOAT_EQ(state.clip->length(), a.duration) << a.animTrigger;
            // Each comparison adds 0 or 1, so this counts the clip's Check4Hit events. A clip with
            // none would play the whole move and never test for a hit.
            int hitTests = 0;
            for (const engine::AnimationEvent& ev : state.clip->events())
                hitTests += ev.operation == engine::Name("Check4Hit");
            EXPECT_GE(hitTests, 1) << a.animTrigger;
        }
        // The throw is looked up by its own trigger and not through the type's attack records, so
        // it needs the same event check separately.
        const int thrown = c->findState(engine::Name(kThrowTrigger));
        bool throwHits = false;
        for (const engine::AnimationEvent& ev :
             c->states()[static_cast<std::size_t>(thrown)].clip->events())
            throwHits = throwHits || ev.operation == engine::Name("Check4Hit");
        EXPECT_TRUE(throwHits);
    }
}

TEST_F(Templates, AnAttackClipHitsThePlayerThroughTheModelsEvent) {
    spawnPlayer();
    const EnemyType& punk = roster.types.front();
    EnemyAI* ai = spawnEnemy(punk, {1.0f, 0, 0});
    frames(2);
    // Health is sampled after the first two frames, and from here the test only waits. The loss
    // must come from the enemy's own decision to attack and from its clip, as nothing here calls
    // ATTACK or Hit.
    const int before = playerHp();
    ASSERT_TRUE(within(4.0f, [&] { return playerHp() < before; }));
    // The wait ends as soon as health drops, which is in the middle of the clip, so the enemy must
    // still be attacking. The qualified name picks the member as EnemyActions declares it.
    EXPECT_EQ(ai->EnemyActions::enemyState, UNITSTATE::ATTACK);
}

TEST_F(Templates, KnivesAndStonesLieInTriggersWithTheirPickUpOnTheFirstChild) {
    spawnPlayer();
    std::vector<engine::SceneObject*> placed = placePickups(world, {0, 0, 0});
    ASSERT_EQ(placed.size(), 4u);
    int knives = 0, stones = 0;
    for (engine::SceneObject* p : placed) {
        // compareTag yields a bool that adds 0 or 1, so an object with neither tag is missing from
        // both sums and fails the counts of two below.
        knives += p->compareTag("Knife");
        stones += p->compareTag("Stone");
        auto* trigger = p->getComponent<engine::Collider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        // The trigger volume sits on the placed object itself, but the pickup is reached through
        // child 0. Putting another child in front of it would break this lookup.
        auto* pickup = p->transform().child(0)->object().getComponent<WeaponPickup>();
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->weapon.damageObject.animTrigger, kThrowTrigger);
        // The hand prefab is only a name in the pickup's data; this proves a template is
        // registered under it before anyone picks the weapon up.
        EXPECT_TRUE(resources().hasTemplate(pickup->weapon.playerHandPrefab));
    }
    EXPECT_EQ(knives, 2);
    EXPECT_EQ(stones, 2);
    engine::SceneObject* held = resources().spawn(kKnifeInHand);
    EXPECT_EQ(held->tag(), "Hand_Knife");
    EXPECT_EQ(held->transform().childCount(), 1u);
    EXPECT_NE(resources().spawn(kStoneInHand)->tag(), "Hand_Knife");
}

TEST_F(Templates, AGroupSpawnsOnTheSideTheFighterStrikesInsideTheBand) {
    spawnPlayer();
    // The centre lies close to the edge of the band on purpose: from z = 3 the group has less than
    // one unit left on that side before the limit of 4. In x the allowed strip runs from 1 - 5 =
    // -4 to 1 - 3 = -2.
    const glm::vec3 around{1.0f, 0.0f, 3.0f};
    std::vector<engine::SceneObject*> group = spawnEnemyGroup(world, 12, around);
    ASSERT_EQ(group.size(), 12u);
    // Equal positions collapse into one entry of the set, so twelve entries for twelve enemies
    // mean no two share a spot.
    std::set<std::pair<float, float>> spots;
    for (engine::SceneObject* e : group) {
        const glm::vec3 at = e->transform().position();
        EXPECT_LE(at.x, around.x - 3.0f) << e->name() << ": in front of the fighter, at -x";
        EXPECT_GE(at.x, around.x - 5.0f) << e->name();
        EXPECT_LT(std::abs(at.z), 4.0f) << e->name() << ": inside the band";
        spots.insert({at.x, at.z});
    }
    EXPECT_EQ(spots.size(), group.size()) << "nobody spawns inside another";
    for (engine::SceneObject* p : placePickups(world, around))
        EXPECT_LT(p->transform().position().x, around.x) << p->name();
    std::set<std::string> kinds, names;
    for (engine::SceneObject* e : group) {
        // The type is the part of the name before the dash, so "Punk-1" gives "Punk". Twelve
        // enemies must between them show every type of the roster.
        kinds.insert(e->name().substr(0, e->name().find('-')));
        names.insert(e->name());
    }
    EXPECT_EQ(kinds.size(), roster.types.size());
    EXPECT_EQ(names.size(), group.size());  // each can be told apart by name
    EXPECT_EQ(group.front()->name(), roster.types.front().name + "-1");
}

// A crowd far bigger than the formation gets a spot for everyone, a body's width from every
// other, on the side the fighter strikes and inside the band: it walks in instead of
// starting as a pile on a dozen spots.
TEST(EnemyTemplates, ABigCrowdSpawnsOneToASpotAcrossTheBand) {
    // groupSpot is called directly, without a world or any enemies, so the formation can be
    // checked at a size that would be slow to spawn.
    const glm::vec3 around{1.0f, 0.0f, 0.5f};
    constexpr int kCrowd = 150;
    std::vector<glm::vec3> spots;
    for (int i = 0; i < kCrowd; ++i)
        spots.push_back(groupSpot(i, around));
    // Both start at values the first comparison replaces: any real distance is below 1e9, and any
    // spot in front of the fighter is more than 0 away.
    float nearest = 1e9f, farthest = 0.0f;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_LE(spots[i].x, around.x - 3.0f) << "enemy " << i;
        // A centre at 3.5 with a capsule radius of 0.35 reaches 3.85, still short of the 4.0 that
        // the group test takes as the band's limit.
        EXPECT_LE(std::abs(spots[i].z), 3.5f) << "enemy " << i;
        farthest = std::max(farthest, around.x - spots[i].x);
        // Starting at i + 1 compares each pair once and never a spot with itself, which would give
        // a distance of 0. For 150 spots that is 11175 pairs.
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            // Only x and z count, since the capsules stand side by side. Two radii of 0.35 make
            // 0.70, so the 0.75 asked for below leaves a gap of 0.05.
            const glm::vec3 d = spots[i] - spots[j];
            nearest = std::min(nearest, std::sqrt(d.x * d.x + d.z * d.z));
        }
    }
    EXPECT_GE(nearest, 0.75f) << "two capsules of 0.35 side by side";
    EXPECT_LE(farthest, 20.0f) << "close enough to walk in soon";
}

}  // namespace
}  // namespace enemyarena

namespace enemyarena {
namespace {

TEST_F(Templates, AReactionIsNotCutShortByAnEarlierReturnToIdle) {
    spawnPlayer({-30, 0.02f, 0});
    EnemyAI* ai = spawnEnemy(roster.types.front(), {0, 0, 0});
    frames(5);
    auto* model = ai->object().getComponentInChildren<engine::Animator>();
    ASSERT_TRUE(model->isInState("Idle"));
    ai->Ready();  // standing already: nothing takes this "Idle"
    DamageObject grab(0, nullptr);
    // The blow carries the name of the grab move, while the state the enemy should end up in is
    // "Grabed"; the two names are not interchangeable.
    grab.animTrigger = "GrabCombo";
    grab.inflictor = player;
    ai->Hit(grab);
    // An "Idle" left pending would be taken some frames into the reaction, so a check straight
    // after the hit could pass by mistake.
    frames(10);
    EXPECT_TRUE(model->isInState("Grabed"))
        << model->currentStateName() << " grabbed: " << ai->once;
}

}  // namespace
}  // namespace enemyarena

namespace enemyarena {
namespace {

// A block schedules no end of its own; the guard must come down again, also when it went up
// in the middle of an attack.
TEST_F(Templates, EveryEnemyLowersItsGuardAfterABlockAndFightsOn) {
    for (const bool midAttack : {false, true}) {
        for (const EnemyType& t : roster.types) {
            SCOPED_TRACE(t.name + (midAttack ? " blocking mid-attack" : " blocking"));
            // Each pass starts with no other enemy about: the manager is reset and the last enemy
            // destroyed. The fighter is spawned once and kept for all passes.
            EnemyManager::Reset();
            for (EnemyAI* old : world.findObjectsOfType<EnemyAI>())
                world.destroy(&old->object());
            if (!player) spawnPlayer({-30, 0.02f, 0});
            EnemyAI* ai = spawnEnemy(t, {0, 0, 0});
            frames(5);
            ai->defendChance = 100.0f;
            if (midAttack) {
                // Attacking is added to the states this one enemy may guard from, so that the blow
                // below can turn an attack already under way into a block.
                ai->defendableStates.push_back(UNITSTATE::ATTACK);
                ai->ATTACK();
                frames(3);
                ASSERT_EQ(ai->EnemyActions::enemyState, UNITSTATE::ATTACK);
            }
            DamageObject punch(5, player);
            punch.animTrigger = "Punch1";
            ai->Hit(punch);
            ASSERT_EQ(ai->EnemyActions::enemyState, UNITSTATE::DEFEND);
            EXPECT_TRUE(
                within(1.0f, [&] { return ai->EnemyActions::enemyState == UNITSTATE::IDLE; }))
                << "still " << unitStateName(ai->EnemyActions::enemyState);
        }
    }
}

}  // namespace
}  // namespace enemyarena

namespace enemyarena {
namespace {

// Over the shipped data: whichever way a type picks its attacks, the move its model plays
// deals that move's own damage, hit box and knock-down and lasts that move's time.
TEST_F(Templates, EveryShippedAttackPlaysWithItsOwnRecord) {
    spawnPlayer({-30, 0.02f, 0});
    float x = 0.0f;
    for (const EnemyType& t : roster.types) {
        SCOPED_TRACE(t.name);
        EnemyAI* ai = spawnEnemy(t, {x, 0, 0});
        x += 3.0f;
        frames(2);
        auto* model = ai->object().getComponentInChildren<engine::Animator>();
        std::set<std::string> played;
        // Three rounds for each attack: a type with two attacks gets six tries. One that takes its
        // attacks in turn comes round to each more than once.
        for (std::size_t k = 0; k < 3 * t.attacks.size(); ++k) {
            ai->ATTACK();
            frames(1);
            const std::string move = model->currentStateName();
            const DamageObject* used = ai->lastAttackRecord();
            ASSERT_NE(used, nullptr);
            // The expected record is found by the state the model is really in, not by the order
            // of picking, so a move played with another move's record shows up in the comparisons
            // below.
            const DamageObject* own = nullptr;
            for (const DamageObject& a : t.attacks)
                if (a.animTrigger == move) own = &a;
            ASSERT_NE(own, nullptr) << "playing " << move;
            played.insert(move);
            EXPECT_EQ(used->damage, own->damage) << move;
            EXPECT_FLOAT_EQ(used->duration, own->duration) << move;
            EXPECT_EQ(used->knockDown, own->knockDown) << move;
            EXPECT_FLOAT_EQ(used->CollSize, own->CollSize) << move;
            EXPECT_FLOAT_EQ(used->collDistance, own->collDistance) << move;
            EXPECT_FLOAT_EQ(used->collHeight, own->collHeight) << move;
            EXPECT_EQ(used->hitSFX, own->hitSFX) << move;
            // The next ATTACK must find the enemy standing again, so the wait covers the whole
            // move plus 0.2 seconds.
            seconds(used->duration + 0.2f);  // its Ready, back to standing
        }
        // A random choice may leave a move out however often it is asked, so only the types that
        // do not pick at random have to show them all.
        if (!t.PickRandomAttack) {
            EXPECT_EQ(played.size(), t.attacks.size());
        }
    }
}

}  // namespace
}  // namespace enemyarena
