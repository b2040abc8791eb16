/*
 * Checks how HealthSystem changes hit points and what it tells others: the "Death" message to its
 * own object, the static onHealthChange event, and the image tagged "health_bar" for the player.
 * HealthFixture listens to the event for the length of each test and records what it hears, while
 * a DeathCounter on each unit records the messages. Units are set up before the first frame,
 * because the first frame sends the initial event; tests that count later events clear the list
 * after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "combat/HealthSystem.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace {

// Counts the "Death" messages its object receives.
class DeathCounter : public engine::Component {
    KE_COMPONENT(DeathCounter, engine::Component)
  public:
    static void bindOperations(engine::Operations<DeathCounter>& ops) {
        ops.bind<&DeathCounter::Death>(engine::Name("Death"));
    }
    // Keeps the tag as it is at this moment, which shows whether the retagging came before the
    // message.
    void Death() {
        ++deaths;
        tagAtDeath = object().tag();
    }
    int deaths = 0;
    std::string tagAtDeath;
};

// The tag is copied when the event arrives, since reading it later through unit would give only
// the final tag.
struct HealthEvent {
    float percentage;
    engine::SceneObject* unit;
    std::string tagWhenRaised;
};

struct HealthFixture : ::testing::Test {
    HealthFixture() {
        // The fixture's address is the key under which the listener is kept. The destructor
        // removes it by the same key, or the static event would go on calling into a destroyed
        // fixture.
        HealthSystem::onHealthChange.add(this, [this](float p, engine::SceneObject* unit) {
            events.push_back({p, unit, unit->tag()});
        });
    }
    ~HealthFixture() override { HealthSystem::onHealthChange.remove(this); }

    // deaths is pointed at the newest unit's counter, so after a second call the first unit's
    // deaths can no longer be read through it.
    HealthSystem* unit(const char* tag, int maxHp = 20) {
        engine::SceneObject* o = world.createObject(tag);
        o->setTag(tag);
        auto* health = o->addComponent<HealthSystem>();
        health->MaxHp = maxHp;
        health->CurrentHp = maxHp;
        deaths = o->addComponent<DeathCounter>();
        return health;
    }
    engine::Image* playerBar() {
        engine::SceneObject* bar = world.createObject("HealthBar");
        bar->setTag("health_bar");
        return bar->addComponent<engine::Image>();
    }

    engine::World world;
    std::vector<HealthEvent> events;
    DeathCounter* deaths = nullptr;
};

TEST_F(HealthFixture, StartRaisesTheInitialValueOnce) {
    HealthSystem* h = unit("Enemy", 20);
    h->CurrentHp = 15;
    // The points were lowered before the first frame, so the event must carry 15 / 20. The two
    // extra frames show that it is not repeated.
    world.runFrames(3);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0].percentage, 0.75f);
    EXPECT_EQ(events[0].unit, &h->object());
}

TEST_F(HealthFixture, DamageAndHealingStayWithinZeroAndMax) {
    struct Case {
        const char* what;
        int start;
        int damage;
        int expected;
        int deaths;
    };
    // Results are held between 0 and 20: 18 with -10 damage would be 28 and stops at 20. In the
    // last row 5 minus the smallest int is 2147483653, more than an int can hold, so a plain int
    // subtraction would overflow.
    const Case cases[] = {
        {"ordinary hit", 20, 5, 15, 0},
        {"overkill stops at zero", 3, 10, 0, 1},
        {"exact kill", 4, 4, 0, 1},
        {"negative damage heals but not past max", 18, -10, 20, 0},
        {"damage at zero dies again", 0, 2, 0, 1},
        {"the largest hit does not wrap around", 20, std::numeric_limits<int>::max(), 0, 1},
        {"the largest heal does not wrap around", 5, std::numeric_limits<int>::min(), 20, 0},
    };
    for (const Case& c : cases) {
        HealthSystem* h = unit("Untagged", 20);
        h->CurrentHp = c.start;
        h->SubstractHealth(c.damage);
        EXPECT_EQ(h->CurrentHp, c.expected) << c.what;
        EXPECT_EQ(h->isDead(), c.expected == 0) << c.what;
        EXPECT_EQ(deaths->deaths, c.deaths) << c.what;
    }
    HealthSystem* h = unit("Untagged", 20);
    h->CurrentHp = 5;
    h->AddHealth(100);
    EXPECT_EQ(h->CurrentHp, 20);
    // Takes the unit from 20 to 0 through the healing path, which holds the lower limit too but
    // sends no Death.
    h->AddHealth(-100);
    EXPECT_EQ(h->CurrentHp, 0);
    EXPECT_EQ(deaths->deaths, 0) << "healing never sends Death";
}

TEST_F(HealthFixture, InvulnerableUnitKeepsItsPointsButStillReports) {
    HealthSystem* h = unit("Player", 10);
    engine::Image* bar = playerBar();
    world.runFrames(1);
    h->CurrentHp = 2;
    h->invulnerable = true;
    // Drops the start event, so the one counted below can only come from the blocked hit.
    events.clear();
    h->SubstractHealth(5);
    EXPECT_EQ(h->CurrentHp, 2);
    EXPECT_EQ(deaths->deaths, 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0].percentage, 0.2f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.2f);
    EXPECT_EQ(bar->color, glm::vec4(1, 0, 0, 1));
}

TEST_F(HealthFixture, DeadEnemyIsRetaggedBeforeDeathAndTheEvent) {
    HealthSystem* h = unit("Enemy", 10);
    world.runFrames(1);
    events.clear();
    h->SubstractHealth(25);
    EXPECT_EQ(h->object().tag(), "dead");
    EXPECT_EQ(deaths->tagAtDeath, "dead");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].tagWhenRaised, "dead");
    EXPECT_EQ(events[0].percentage, 0.0f);
    EXPECT_EQ(world.findWithTag("Enemy"), nullptr);

    // A player that dies keeps its tag.
    HealthSystem* p = unit("Player", 10);
    // deaths now belongs to the player, so the single death expected below does not include the
    // enemy's.
    p->SubstractHealth(10);
    EXPECT_EQ(p->object().tag(), "Player");
    EXPECT_EQ(deaths->deaths, 1);
}

TEST_F(HealthFixture, PlayerBarFillsAndTurnsRedBelowThirtyPercent) {
    HealthSystem* h = unit("Player", 10);
    engine::Image* bar = playerBar();
    world.runFrames(1);
    const glm::vec4 white(1, 1, 1, 1), red(1, 0, 0, 1);
    struct Step {
        const char* what;
        int damage;  // negative heals through damage
        float fill;
        glm::vec4 colour;
    };
    // The steps add up on one unit: 10 points become 7, 3, 2, 3 and 1. Red begins strictly below
    // 0.3, so 3 of 10 is still white.
    const Step steps[] = {
        {"70 percent", 3, 0.7f, white},       {"exactly 30 percent is white", 4, 0.3f, white},
        {"20 percent", 1, 0.2f, red},         {"back to 30 percent", -1, 0.3f, white},
        {"down to 10 percent", 2, 0.1f, red},
    };
    for (const Step& s : steps) {
        h->SubstractHealth(s.damage);
        EXPECT_FLOAT_EQ(bar->fillAmount, s.fill) << s.what;
        EXPECT_EQ(bar->color, s.colour) << s.what;
    }
    // Healing fills the bar but leaves the colour alone until the next damage.
    h->AddHealth(8);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.9f);
    EXPECT_EQ(bar->color, red);
}

TEST_F(HealthFixture, HealingBeforeAnyDamageFillsAgainstTheMaximum) {
    HealthSystem* h = unit("Player", 10);
    engine::Image* bar = playerBar();
    h->CurrentHp = 4;
    world.runFrames(1);
    // No damage has come before, so healing has to know the maximum by itself: 4 + 1 of 10 fills
    // half the bar.
    h->AddHealth(1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
}

TEST_F(HealthFixture, PlayerWithoutABarStillTakesDamage) {
    HealthSystem* h = unit("Player", 10);
    world.runFrames(1);
    h->SubstractHealth(4);
    h->AddHealth(1);
    EXPECT_EQ(h->CurrentHp, 7);
}

TEST_F(HealthFixture, ZeroMaximumReportsNoHealthInsteadOfNaN) {
    HealthSystem* h = unit("Enemy", 0);
    world.runFrames(1);
    // Dividing 0 by 0 in floating point gives NaN, which compares unequal to everything and would
    // fail the check on each recorded event.
    h->SubstractHealth(1);
    ASSERT_FALSE(events.empty());
    for (const HealthEvent& e : events)
        EXPECT_EQ(e.percentage, 0.0f);
}

// Uses no fixture, because HealthFixture would itself be a listener. The check for an empty event
// also relies on earlier tests having removed theirs.
TEST(HealthEventListeners, WithoutListenersNothingIsKeptForALaterOne) {
    engine::World world;
    ASSERT_TRUE(HealthSystem::onHealthChange.empty());
    auto* h = world.createObject("Crate")->addComponent<HealthSystem>();
    world.runFrames(1);
    h->SubstractHealth(3);
    EXPECT_EQ(h->CurrentHp, 17);
    // A listener that comes later hears the changes from then on, none from before.
    int heard = 0;
    HealthSystem::onHealthChange.add(&heard, [&heard](float, engine::SceneObject*) { ++heard; });
    h->SubstractHealth(2);
    // Removed before the checks, since the listener refers to a local variable that ends with this
    // test.
    HealthSystem::onHealthChange.remove(&heard);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(h->CurrentHp, 15);
}

}  // namespace
