// A falling piece of a power comes out of the sky, stops on the floor under it and bursts
// there once, whatever floor the place has.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "level/MeteorFall.h"

namespace {

// One scene per case. The template's lambda keeps the address of this object, so the scene has to
// stay where it was built for as long as its world can spawn a burst.
struct FallScene {
    explicit FallScene(std::optional<float> floorTop) {
        engine::Log::setEcho(false);
        if (floorTop) {
            engine::SceneObject* floor = world.createObject("Floor");
            floor->setLayer(engine::Layers::index("Environment"));
            // The box is one unit thick and placed by its centre, so the centre goes half a unit
            // below the wanted top: for 1.5 it sits at 1.0.
            floor->transform().setPosition({0.0f, *floorTop - 0.5f, 0.0f});
            floor->addComponent<engine::BoxCollider>()->setSize({40.0f, 1.0f, 10.0f});
        }
        // Set with or without a collider, so the raised floor case also proves that the collider
        // at 1.5 wins over this plane at -0.5.
        world.system<engine::RenderSettings>().groundHeight = -0.5f;
        world.system<engine::Resources>().registerTemplate("Burst", [this](engine::World& w) {
            engine::SceneObject* b = w.createObject("Burst");
            bursts.push_back(b);
            return b;
        });
        rock = world.createObject("Rock");
        rock->transform().setPosition({3.0f, 0.0f, 0.5f});  // under the floor: it lands on top
        looks = world.createObject("Looks", rock);
        fall = rock->addComponent<MeteorFall>();
        fall->arrivalTime = 0.5f;
        // The negative x carries it leftwards onto x = 3, so during the fall it has to be to the
        // right of its landing place.
        fall->entryVelocity = {-4.0f, -6.0f, 0.0f};
        fall->impactEffect = "Burst";
    }
    float y() const { return rock->transform().position().y; }

    engine::World world;
    engine::SceneObject* rock = nullptr;
    engine::SceneObject* looks = nullptr;
    MeteorFall* fall = nullptr;
    std::vector<engine::SceneObject*> bursts;
};

struct FloorCase {
    const char* place;
    std::optional<float> floorTop;
    float restsAt;
};

TEST(MeteorFall, ComesToRestOnTheFloorUnderItAndBurstsThereOnce) {
    const FloorCase cases[] = {
        {"a raised floor", 1.5f, 1.5f},
        {"no floor collider: the ground plane of the shadows", std::nullopt, -0.5f},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(c.place);
        FallScene s(c.floorTop);
        s.world.runFrames(1);
        EXPECT_GT(s.y(), c.restsAt + 1.0f) << "it starts up in the sky";
        EXPECT_GT(s.rock->transform().position().x, 3.0f) << "and comes in at a slant";
        // The first frame and these 0.4 s stay short of the 0.5 s arrival time; the next 0.15 s go
        // past it.
        s.world.advance(0.4f);
        EXPECT_GT(s.y(), c.restsAt) << "still falling";
        EXPECT_TRUE(s.bursts.empty());
        EXPECT_FALSE(s.fall->landed());

        s.world.advance(0.15f);
        ASSERT_TRUE(s.fall->landed());
        const glm::vec3 at = s.rock->transform().position();
        EXPECT_NEAR(at.y, c.restsAt, 1e-4f);
        EXPECT_NEAR(at.x, 3.0f, 1e-4f);
        EXPECT_NEAR(at.z, 0.5f, 1e-4f);
        // Stops the test here on a wrong count, because the next line reads the first element.
        ASSERT_EQ(s.bursts.size(), 1u);
        EXPECT_NEAR(s.bursts[0]->transform().position().y, c.restsAt, 1e-4f);

        s.world.advance(2.0f);
        EXPECT_EQ(s.bursts.size(), 1u) << "one burst, however long it lies there";
        EXPECT_NEAR(s.y(), c.restsAt, 1e-4f) << "and it stays on the floor";
    }
}

// The delay and the fall add up: launch at 0.3 s, landing 0.5 s later at 0.8 s. The checks fall at
// about 0.2 s (waiting), 0.4 s (in flight) and 0.85 s (down).
TEST(MeteorFall, WaitsHiddenForItsLaunch) {
    FallScene s(0.0f);
    s.fall->launchDelay = 0.3f;
    s.world.runFrames(1);
    // Read after the first frame, when the rock has left its landing spot for its starting place.
    const glm::vec3 sky = s.rock->transform().position();
    s.world.advance(0.2f);
    EXPECT_FALSE(s.looks->activeSelf()) << "nothing shows before the launch";
    EXPECT_EQ(s.rock->transform().position(), sky) << "nor moves";
    s.world.advance(0.2f);
    EXPECT_TRUE(s.looks->activeSelf());
    EXPECT_LT(s.y(), sky.y);
    EXPECT_FALSE(s.fall->landed()) << "its fall takes its own time after the launch";
    s.world.advance(0.45f);
    EXPECT_TRUE(s.fall->landed());
    EXPECT_EQ(s.bursts.size(), 1u);
}

}  // namespace
