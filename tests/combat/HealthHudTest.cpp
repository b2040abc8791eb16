/*
 * Checks the HUD's health bars and the health pickup in a small live world. Each bar is built by
 * hand from widgets, and damage done through SubstractHealth reaches it by the static
 * HealthSystem::onHealthChange event, so a bar hears about all fighters and has to pick the ones
 * it shows. The bar tests run a frame or two before the first hit, so the events sent at start are
 * already behind them. The pickup tests move a player towards a medkit and look at the health, the
 * effect, the sound and the medkit afterwards.
 */
#include <gtest/gtest.h>

#include "combat/HealthPickup.h"
#include "combat/HealthSystem.h"
#include "combat/INamedUnit.h"
#include "combat/UIHUDHealthBar.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiBuilders.h"
#include "sound/AudioPlayer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Supplies the name an enemy bar prints. A player's name comes from HealthSystem::PlayerName
// instead, so player fighters go without this component.
class NamedEnemy : public engine::Component, public INamedUnit {
    KE_COMPONENT(NamedEnemy, engine::Component)
  public:
    std::string displayName() const override { return name; }
    std::string name;
};

struct HudFixture : ::testing::Test {
    HudFixture() { canvas = engine::createCanvas(world, "UI"); }

    // Builds the widgets as children of the bar's root and hands them to the component. isPlayer
    // and the widgets are set only after addComponent, so call this before running the frame in
    // which the bar starts.
    UIHUDHealthBar* bar(const char* name, bool isPlayer) {
        engine::SceneObject* root = engine::createWidget(world, name, canvas);
        auto* hud = root->addComponent<UIHUDHealthBar>();
        hud->isPlayer = isPlayer;
        engine::SceneObject* slider = engine::createWidget(world, "Slider", root);
        hud->HpSlider.reset(slider->addComponent<engine::Slider>());
        hud->nameField.reset(
            engine::createWidget(world, "Name", root)->addComponent<engine::Label>());
        hud->playerPortrait.reset(
            engine::createWidget(world, "Portrait", root)->addComponent<engine::Image>());
        return hud;
    }
    // MaxHp and CurrentHp keep their defaults, and the fractions expected below count on 20
    // points: losing 5 leaves 15 / 20 = 0.75.
    HealthSystem* fighter(const char* tag, const char* name = "") {
        engine::SceneObject* o = world.createObject(tag);
        o->setTag(tag);
        if (*name) o->addComponent<NamedEnemy>()->name = name;
        return o->addComponent<HealthSystem>();
    }

    engine::World world;
    engine::SceneObject* canvas = nullptr;
};

TEST_F(HudFixture, PlayerBarShowsPortraitNameAndOnlyThePlayersHealth) {
    HealthSystem* player = fighter("Player");
    player->HUDPortrait = "portrait_fighter_2";
    player->PlayerName = "Rika";
    HealthSystem* enemy = fighter("Enemy", "Bruno");
    UIHUDHealthBar* hud = bar("PlayerBar", true);
    // One step is enough for the bar to take the portrait and the name from the player.
    world.step(kFrame);
    EXPECT_EQ(hud->playerPortrait->sprite, "portrait_fighter_2");
    EXPECT_EQ(hud->nameField->text, "Rika");
    // This hit raises the same shared event as the player's own, so the bar has to tell the units
    // apart; without that it would drop to 0.5.
    enemy->SubstractHealth(10);
    EXPECT_FLOAT_EQ(hud->HpSlider->value, 1.0f) << "enemy damage does not move the player's bar";
    player->SubstractHealth(5);
    EXPECT_FLOAT_EQ(hud->HpSlider->value, 0.75f);
}

TEST_F(HudFixture, EnemyBarShowsTheLastEnemyHitAndGoesWhenThatEnemyDies) {
    HealthSystem* first = fighter("Enemy", "Bruno");
    HealthSystem* second = fighter("Enemy", "Vasko");
    HealthSystem* player = fighter("Player");
    UIHUDHealthBar* hud = bar("EnemyBar", false);
    // The fighters report full health when they start, and those reports must not bring the bar
    // up.
    world.runFrames(2);
    EXPECT_FALSE(hud->HpSlider->object().activeSelf()) << "hidden until an enemy is hit";

    first->SubstractHealth(5);
    EXPECT_TRUE(hud->HpSlider->object().activeSelf());
    EXPECT_FLOAT_EQ(hud->HpSlider->value, 0.75f);
    EXPECT_EQ(hud->nameField->text, "Bruno");
    second->SubstractHealth(15);
    EXPECT_FLOAT_EQ(hud->HpSlider->value, 0.25f);
    EXPECT_EQ(hud->nameField->text, "Vasko");
    player->SubstractHealth(10);
    EXPECT_EQ(hud->nameField->text, "Vasko") << "the player's damage is not shown here";

    // The killing blow retags the enemy before its last event: the bar still empties and goes.
    second->SubstractHealth(50);
    // A bar that accepted only units tagged "Enemy" would miss this final report and stay at 0.25.
    ASSERT_TRUE(second->object().compareTag("dead"));
    EXPECT_FLOAT_EQ(hud->HpSlider->value, 0.0f);
    // The empty bar stays for two seconds before it hides, so 2.1 seconds is just past that.
    world.advance(2.1f, kFrame);
    EXPECT_FALSE(hud->HpSlider->object().activeSelf());
    EXPECT_EQ(hud->nameField->text, "");
}

TEST_F(HudFixture, EnemyBarStaysForTheEnemyHitAfterTheOneThatDied) {
    HealthSystem* first = fighter("Enemy", "Bruno");
    HealthSystem* second = fighter("Enemy", "Vasko");
    HealthSystem* third = fighter("Enemy", "Rudi");
    UIHUDHealthBar* hud = bar("EnemyBar", false);
    world.runFrames(2);
    second->SubstractHealth(5);
    first->SubstractHealth(50);  // dies while the bar shows another enemy: the bar stays
    // Long enough for a hide wait to run out, had the other enemy's death wrongly started one.
    world.advance(2.1f, kFrame);
    EXPECT_TRUE(hud->HpSlider->object().activeSelf());
    EXPECT_EQ(hud->nameField->text, "Vasko");

    HealthSystem* fourth = fighter("Enemy", "Kasimir");
    fourth->SendHealthUpdateEvent();  // a new enemy at full health is not one hit
    EXPECT_EQ(hud->nameField->text, "Vasko");

    second->SubstractHealth(50);
    // The dead enemy's two-second wait is now half over. The hit on the third enemy has to call it
    // off, or the bar would vanish during the next two seconds while showing a living enemy.
    world.advance(1.0f, kFrame);
    third->SubstractHealth(2);  // the next enemy is hit before the dead one's bar went
    world.advance(2.0f, kFrame);
    EXPECT_TRUE(hud->HpSlider->object().activeSelf());
    EXPECT_EQ(hud->nameField->text, "Rudi");
}

// However its hit points divide, an enemy walking in at full health brings no bar up: with
// 55 or 70 the event's share at full health reads a hair under 1.
TEST_F(HudFixture, EnemyBarStaysHiddenForEnemiesComingInAtFullHealth) {
    UIHUDHealthBar* hud = bar("EnemyBar", false);
    world.runFrames(2);
    // The passes share one bar, so if one enemy brought it up, the passes after it would fail as
    // well.
    for (int maxHp : {20, 55, 70, 100, 333}) {
        HealthSystem* enemy = fighter("Enemy", "Bruno");
        enemy->MaxHp = enemy->CurrentHp = maxHp;
        enemy->SendHealthUpdateEvent();
        EXPECT_FALSE(hud->HpSlider->object().activeSelf()) << "MaxHp " << maxHp;
    }
}

TEST_F(HudFixture, EnemyBarHidesTwoSecondsAfterAnEnemyReportsZero) {
    HealthSystem* enemy = fighter("Enemy", "Bruno");
    UIHUDHealthBar* hud = bar("EnemyBar", false);
    world.runFrames(2);
    enemy->invulnerable = true;
    // Writing the field directly goes around SubstractHealth, so the enemy is not retagged "dead"
    // as it would be by a killing blow.
    enemy->CurrentHp = 0;  // an enemy still tagged "Enemy" reporting nothing left
    enemy->SendHealthUpdateEvent();
    EXPECT_TRUE(hud->HpSlider->object().activeSelf());
    // The checks at 1.9 and 2.1 seconds enclose the two-second wait from both sides.
    world.advance(1.9f, kFrame);
    EXPECT_TRUE(hud->HpSlider->object().activeSelf());
    world.advance(0.2f, kFrame);
    EXPECT_FALSE(hud->HpSlider->object().activeSelf());
    EXPECT_EQ(hud->nameField->text, "");
}

TEST_F(HudFixture, DisabledBarStopsListening) {
    HealthSystem* player = fighter("Player");
    UIHUDHealthBar* hud = bar("PlayerBar", true);
    world.step(kFrame);
    hud->setEnabled(false);
    player->SubstractHealth(10);
    EXPECT_FLOAT_EQ(hud->HpSlider->value, 1.0f) << "still the value from the start event";
    hud->setEnabled(true);
    // Zero damage changes no points but still raises the event, which brings the bar up to date
    // with the 10 of 20 points left from the hit it missed.
    player->SubstractHealth(0);
    EXPECT_FLOAT_EQ(hud->HpSlider->value, 0.5f);
    // The event is static and outlives this world. A listener left behind by the destroyed bar
    // would be called by later tests through a dangling pointer.
    world.destroyImmediate(&hud->object());
    EXPECT_TRUE(HealthSystem::onHealthChange.empty());
}

struct PickupFixture : ::testing::Test {
    // The names have to agree: pickupSFX with the AudioItem's name, and pickupEffect with the
    // registered template. The medkit sits at x = 5 with a reach of 1.
    PickupFixture() {
        engine::SceneObject* sounds = world.createObject("AudioPlayer");
        player_ = sounds->addComponent<AudioPlayer>();
        AudioItem item;
        item.name = "HealthPickup";
        item.clip = {engine::makeClip("heal", 0.5f, [](float) { return 0.2f; })};
        player_->AudioList = {item};
        world.system<engine::Resources>().registerTemplate(
            "HealSparkle", [](engine::World& w) { return w.createObject("HealSparkle"); });
        pickup = world.createObject("Medkit");
        pickup->transform().setPosition({5, 0, 0});
        auto* p = pickup->addComponent<HealthPickup>();
        p->RestoreHP = 6;
        p->pickupSFX = "HealthPickup";
        p->pickupEffect = "HealSparkle";
        p->pickUpRange = 1.0f;
    }
    // The destructor's body runs before the members are destroyed, so the world and its audio
    // service can still be used here.
    ~PickupFixture() override {
        if (auto* audio = world.service<engine::AudioSystem>()) audio->clearHistory();
    }
    engine::World world;
    AudioPlayer* player_ = nullptr;
    engine::SceneObject* pickup = nullptr;
};

TEST_F(PickupFixture, PlayerWithinRangeIsHealedOnceAndThePickupGoes) {
    engine::SceneObject* fighterObject = world.createObject("Fighter");
    fighterObject->setTag("Player");
    fighterObject->transform().setPosition({3, 0, 0});
    auto* health = fighterObject->addComponent<HealthSystem>();
    health->CurrentHp = 10;
    world.runFrames(3);
    EXPECT_EQ(health->CurrentHp, 10) << "2 units away is out of reach";

    // The distance is now 5 - 4.2 = 0.8, inside the reach of 1, and 10 + 6 gives the 16 points
    // expected.
    fighterObject->transform().setPosition({4.2f, 0, 0});
    world.step(kFrame);
    EXPECT_EQ(health->CurrentHp, 16);
    EXPECT_EQ(world.find("Medkit"), nullptr);
    engine::SceneObject* sparkle = world.find("HealSparkle");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->transform().position(), glm::vec3(5, 0, 0));
    engine::SceneObject* sound = world.find("HealthPickup");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->transform().position(), glm::vec3(5, 0, 0));
    // The medkit must not heal again in later frames, though the player is still standing on its
    // spot.
    world.runFrames(3);
    EXPECT_EQ(health->CurrentHp, 16);
}

TEST_F(PickupFixture, PlayerWithoutHealthSystemIsLoggedAndThePickupStillGoes) {
    engine::SceneObject* fighterObject = world.createObject("Stand-in");
    fighterObject->setTag("Player");
    fighterObject->transform().setPosition({5, 0, 0.5f});
    // The log is shared by the whole program, so it is emptied first to make sure the message
    // found comes from this run.
    engine::Log::clear();
    world.runFrames(2);
    EXPECT_TRUE(engine::Log::contains("no HealthSystem found on Stand-in"));
    EXPECT_EQ(world.find("Medkit"), nullptr);
}

}  // namespace
