// The powers' looks: the light they throw on the scene, and the meteor shower's rocks, each
// of which ends on the floor with its own burst.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/effects/LightFlare.h"
#include "game/effects/PowerEffects.h"
#include "level/MeteorFall.h"

namespace {

glm::vec3 ambient(engine::World& world) {
    return world.system<engine::RenderSettings>().ambientColour;
}

LightFlare* addFlare(engine::World& world, glm::vec3 colour, float hold) {
    auto* f = world.createObject("Flare")->addComponent<LightFlare>();
    f->colour = colour;
    f->rise = 0.1f;
    f->hold = hold;
    f->fade = 0.3f;
    return f;
}

TEST(LightFlare, OverlappingFlaresAddUpAndGiveBackExactlyWhatTheyLent) {
    engine::Log::setEcho(false);
    engine::World world;
    world.system<engine::RenderSettings>().ambientColour = {0.3f, 0.3f, 0.4f};
    const glm::vec3 before = ambient(world);
    addFlare(world, {0.2f, 0.1f, 0.0f}, 1.0f);
    LightFlare* second = addFlare(world, {0.1f, 0.1f, 0.1f}, 1.0f);
    // Half a second is past the 0.1 rise and well before the hold ends at 1.1, so both flares
    // stand at full strength: red gains 0.2 + 0.1 and blue 0 + 0.1.
    world.advance(0.5f);
    const glm::vec3 both = ambient(world);
    EXPECT_NEAR(both.r, before.r + 0.3f, 1e-4f) << "both at full strength";
    EXPECT_NEAR(both.b, before.b + 0.1f, 1e-4f);

    world.destroy(&second->object());  // one removed half way gives back its share at once
    // The frame lets the removal take effect; the first flare is still holding, so its 0.2 of red
    // stays.
    world.runFrames(1);
    EXPECT_NEAR(ambient(world).r, before.r + 0.2f, 1e-4f);
    EXPECT_NEAR(ambient(world).b, before.b, 1e-4f);

    // Brings the first flare to just over 2 seconds, past its 1.4.
    world.advance(1.5f);  // the other has faded out
    const glm::vec3 after = ambient(world);
    // All three channels must return to the starting colour, so each flare has to take back the
    // amount it added and no more, whatever the others did meanwhile.
    EXPECT_NEAR(after.r, before.r, 1e-5f);
    EXPECT_NEAR(after.g, before.g, 1e-5f);
    EXPECT_NEAR(after.b, before.b, 1e-5f);
}

TEST(PowerEffects, EveryRockOfTheMeteorShowerLandsOnTheFloorAndBurstsThere) {
    engine::World world;
    registerPowerEffectTemplates(world);
    world.system<engine::RenderSettings>().groundHeight = 0.0f;
    engine::SceneObject* player = world.createObject("Player");
    player->setTag("Player");
    engine::SceneObject* shower = world.system<engine::Resources>().spawn(
        effects::kPowerMeteor, {-5.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(shower, nullptr);
    // Collected once and read through the whole fall, so a landed rock has to stay in place and
    // not be destroyed on impact.
    const auto rocks = shower->getComponentsInChildren<MeteorFall>(true);
    ASSERT_GE(rocks.size(), 3u);
    // -1 means that no rock has landed yet; a real landing time cannot be negative.
    float firstLanding = -1.0f, lastLanding = 0.0f;
    for (int frame = 0; frame < 60 * 2; ++frame) {
        world.runFrames(1);
        for (const MeteorFall* rock : rocks) {
            // Overwritten while any rock is still falling, so it ends as the time of the last
            // frame before the final touchdown.
            if (!rock->landed()) lastLanding = static_cast<float>(world.time().time);
            if (rock->landed() && firstLanding < 0.0f)
                firstLanding = static_cast<float>(world.time().time);
        }
    }
    for (const MeteorFall* rock : rocks) {
        // A rock still in the air after the 120 frames would make the position checks below
        // meaningless.
        ASSERT_TRUE(rock->landed());
        const glm::vec3 at = rock->transform().position();
        EXPECT_NEAR(at.y, 0.0f, 1e-4f);
        EXPECT_NEAR(at.x, -5.0f, 4.0f) << "round the spot the shower was fired at";
        EXPECT_EQ(rock->impactEffect, effects::kMeteorImpact);
    }
    EXPECT_GT(lastLanding - firstLanding, 0.6f) << "they come one after another, not all at once";
    EXPECT_LT(lastLanding, 2.4f) << "all are down before the shower stops";
    // Registering the powers must also register the burst that the rocks name, or they would land
    // without one.
    EXPECT_TRUE(world.system<engine::Resources>().hasTemplate(effects::kMeteorImpact));
}

TEST(PowerEffects, ABlastLightsUpBurstsAndTakesItselfAway) {
    for (std::string_view name : {effects::kMeteorImpact, effects::kFireBombBlast}) {
        SCOPED_TRACE(std::string(name));
        // A fresh world for each effect, so light or particles from one cannot count for the
        // other.
        engine::World world;
        registerPowerEffectTemplates(world);
        const glm::vec3 before = ambient(world);
        // The reference turns false once the object is destroyed, where a plain pointer would be
        // left dangling.
        engine::ObjectRef blast(world.system<engine::Resources>().spawn(
            name, {1.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
        ASSERT_TRUE(blast);
        // A few frames, since the light needs time to rise before it can be measured.
        world.runFrames(3);
        EXPECT_GT(ambient(world).r, before.r + 0.05f) << "its light on the scene";
        std::size_t particles = 0;
        // The particles are summed over all emitters under the blast, so the bound applies to the
        // whole effect and not to each layer.
        for (auto* e : blast->getComponentsInChildren<engine::ParticleEmitter>(true))
            particles += e->particleCount();
        EXPECT_GT(particles, 40u);
        world.advance(2.5f);
        // The blast is destroyed outright, not put to rest for a later spawn.
        EXPECT_FALSE(blast);
        EXPECT_NEAR(ambient(world).r, before.r, 1e-5f) << "and its light goes with it";
    }
}

}  // namespace
