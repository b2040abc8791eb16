// The hit and combo counter: blows on enemies chain into a combo, a pause between them or a blow
// the fighter takes starts it over, and a health refresh is not a blow.
#include <gtest/gtest.h>

#include "combat/HealthSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "level/HitComboCounter.h"
#include "tests/level/LevelTestScene.h"

namespace {

struct ComboScene : LevelTestScene {
    ComboScene() {
        engine::SceneObject* holder = world.createObject("Combo");
        holder->setActive(false);
        counter = holder->addComponent<HitComboCounter>();
        engine::SceneObject* shown = world.createObject("Shown", holder);
        shown->addComponent<engine::CanvasGroup>();
        counter->counter = shown;
        counter->hits_text = world.createObject("Hits", shown)->addComponent<engine::Label>();
        holder->setActive(true);
        enemy = unit("Enemy");
        fighter = unit("Player");
        world.step(kFrame);
    }
    HealthSystem* unit(const char* tag) {
        engine::SceneObject* o = world.createObject(tag);
        o->setTag(tag);
        auto* h = o->addComponent<HealthSystem>();
        h->MaxHp = 100;
        h->CurrentHp = 100;
        return h;
    }
    void wait(float seconds) { world.advance(seconds, kFrame); }

    HitComboCounter* counter;
    HealthSystem* enemy;
    HealthSystem* fighter;
};

TEST(HitComboCounter, BlowsInQuickSuccessionChainAndShowTheCount) {
    ComboScene s;
    s.enemy->SubstractHealth(5);
    EXPECT_EQ(s.counter->hits(), 1);
    EXPECT_FALSE(s.counter->counter->activeSelf()) << "one blow is not a combo yet";
    s.wait(0.5f);
    s.enemy->SubstractHealth(5);
    s.wait(0.5f);
    s.enemy->SubstractHealth(5);
    EXPECT_EQ(s.counter->hits(), 3);
    EXPECT_TRUE(s.counter->counter->activeSelf());
    EXPECT_EQ(s.counter->hits_text->text, "3");
    s.enemy->SendHealthUpdateEvent();  // a refresh at the same health
    s.enemy->AddHealth(10);            // and a heal
    EXPECT_EQ(s.counter->hits(), 3);
}

TEST(HitComboCounter, APauseOrABlowTakenStartsTheChainOver) {
    const struct {
        const char* name;
        int blows;
        bool fighterHit;
        float pause;
    } cases[] = {{"a pause longer than the chain and its fade", 2, false, 2.5f},
                 {"a single blow, then a pause", 1, false, 1.8f},
                 {"the fighter is hit", 2, true, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComboScene s;
        for (int i = 0; i < c.blows; ++i)
            s.enemy->SubstractHealth(5);
        if (c.fighterHit) s.fighter->SubstractHealth(5);
        s.wait(c.pause);
        EXPECT_FALSE(s.counter->counter->activeSelf());
        s.enemy->SubstractHealth(5);
        EXPECT_EQ(s.counter->hits(), 1);
        EXPECT_EQ(s.counter->bestCombo(), c.blows);
        EXPECT_EQ(s.counter->totalHits(), c.blows + 1);
    }
}

// Every unit reports its health as it starts: an enemy walking in at full health is no blow,
// however its hit points divide (the share at full health reads a hair under 1 for most).
TEST(HitComboCounter, EnemiesWalkingInAtFullHealthAreNoBlows) {
    ComboScene s;
    for (int maxHp : {55, 70, 100, 333}) {
        engine::SceneObject* o = s.world.createObject("Newcomer");
        o->setTag("Enemy");
        auto* h = o->addComponent<HealthSystem>();
        h->MaxHp = h->CurrentHp = maxHp;
        s.world.step(kFrame);
    }
    EXPECT_EQ(s.counter->hits(), 0);
    EXPECT_FALSE(s.counter->counter->activeSelf());
}

TEST(HitComboCounter, TheKillingBlowCounts) {
    ComboScene s;
    s.enemy->SubstractHealth(50);
    s.enemy->SubstractHealth(60);  // retagged "dead" before its last event
    EXPECT_EQ(s.counter->hits(), 2);
}

}  // namespace
