// Every level scenery is a place the fight can happen in: walled round with the start wall
// behind the fighter, the enemies' spawn point down the side the fighter attacks, its own
// lighting, and a clear view from the level camera to anyone on the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "arena/DIRECTION.h"
#include "combat/PlayerCombat.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/sceneries/Sceneries.h"
#include "level/CameraFollow.h"
#include "level/FollowCameraRig.h"
#include "level/SpawnPoint.h"

namespace {

using engine::SceneObject;

struct Place {
    engine::World world;
    SceneObject* root = nullptr;

    explicit Place(std::string_view name) {
        engine::Log::setEcho(false);
        world.system<engine::PhysicsWorld>();
        registerSceneryTemplates(world);
        root = world.system<engine::Resources>().spawn(name);
    }

    std::vector<SceneObject*> walls() const { return world.findAllWithTag(sceneries::kWallTag); }
    SceneObject* named(std::string_view name) const {
        engine::Transform* t = root->transform().find(name);
        return t ? &t->object() : nullptr;
    }
};

// Where a ray first meets a triangle, Moller-Trumbore; nothing when it misses.
std::optional<float> rayTriangle(glm::vec3 o, glm::vec3 d, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-9f) return std::nullopt;
    const float inv = 1.0f / det;
    const glm::vec3 s = o - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return std::nullopt;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return std::nullopt;
    const float t = glm::dot(e2, q) * inv;
    if (t <= 0.0f) return std::nullopt;
    return t;
}

// The first solid surface on the segment from `from` to `to`, by the renderer's name.
std::optional<std::string> blocker(const engine::World& world, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    const glm::vec3 dir = d / length;
    for (const engine::MeshRenderer* r : world.findObjectsOfType<engine::MeshRenderer>()) {
        // See-through light cones and haze hide nothing.
        if (!r->mesh || r->colour.a < 0.999f) continue;
        const glm::mat4 m = r->transform().localToWorld();
        const engine::Aabb box = r->mesh->bounds().transformed(m);
        const glm::vec3 lo = glm::min(from, to), hi = glm::max(from, to);
        if (glm::any(glm::lessThan(box.max, lo)) || glm::any(glm::greaterThan(box.min, hi)))
            continue;
        const auto& p = r->mesh->positions;
        const auto& idx = r->mesh->indices;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const glm::vec3 a = m * glm::vec4(p[idx[i]], 1.0f);
            const glm::vec3 b = m * glm::vec4(p[idx[i + 1]], 1.0f);
            const glm::vec3 c = m * glm::vec4(p[idx[i + 2]], 1.0f);
            if (auto t = rayTriangle(from, dir, a, b, c); t && *t < length - 0.05f)
                return r->object().name();
        }
    }
    return std::nullopt;
}

float wallX(const SceneObject* wall) {
    return wall->transform().position().x;
}

}  // namespace

TEST(Sceneries, TheLevelListHoldsFiveDifferentRegisteredSceneries) {
    const auto& names = sceneries::levelSceneryNames();
    ASSERT_EQ(names.size(), 5u);
    engine::World world;
    registerSceneryTemplates(world);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(world.system<engine::Resources>().hasTemplate(names[i])) << names[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(names[i], names[j]);
    }
}

TEST(Sceneries, EachIsWalledRoundWithTheStartWallBehindAndTheSpawnDownTheAttackSide) {
    for (std::string_view name : sceneries::levelSceneryNames()) {
        SCOPED_TRACE(std::string(name));
        Place place(name);
        ASSERT_NE(place.root, nullptr);
        EXPECT_EQ(place.root->transform().position(), glm::vec3(0.0f));

        const auto walls = place.walls();
        ASSERT_GE(walls.size(), 4u) << "two ends, a front and a back";
        SceneObject* start = nullptr;
        float farthest = 0.0f, front = 1e9f, back = -1e9f;
        for (SceneObject* w : walls) {
            ASSERT_NE(w->getComponent<engine::BoxCollider>(), nullptr) << w->name();
            if (w->name() == sceneries::kStartWallName) {
                EXPECT_EQ(start, nullptr) << "one START COLLIDER";
                start = w;
            }
            farthest = std::min(farthest, wallX(w));
            const float z = w->transform().position().z;
            if (z > 0.0f) front = std::min(front, z);
            if (z < 0.0f) back = std::max(back, z);
        }
        ASSERT_NE(start, nullptr);
        // The start wall is the +x end, behind a fighter standing at the origin.
        for (SceneObject* w : walls)
            EXPECT_LE(wallX(w), wallX(start) + 1e-3f) << w->name();
        EXPECT_GE(wallX(start), 1.5f) << "a step back from the start";
        EXPECT_LE(farthest, sceneries::kFarWallX + 1e-3f) << "room down the attack side";
        EXPECT_GT(front, sceneries::kBandDepth) << "the front wall leaves the band open";
        EXPECT_LT(back, -sceneries::kBandDepth) << "the back wall leaves the band open";

        SceneObject* spawn = place.named(sceneries::kSpawnPointName);
        ASSERT_NE(spawn, nullptr);
        const glm::vec3 at = spawn->transform().position();
        // Down -x, beyond the edge of a 16:9 view of a fighter at the start.
        EXPECT_LT(at.x, -7.0f);
        EXPECT_LE(std::abs(at.z), sceneries::kBandDepth);
        // Standing on the ground, not inside a wall for everyone.
        place.world.runFrames(1);
        auto& physics = place.world.system<engine::PhysicsWorld>();
        EXPECT_TRUE(physics.raycast(at + glm::vec3(0, 1, 0), {0, -1, 0}, 2.0f).has_value());
        for (engine::Collider* c : physics.overlapSphere(at + glm::vec3(0, 1, 0), 0.3f,
                                                         engine::LayerMask::of({"Environment"}),
                                                         engine::QueryTriggers::Ignore))
            ADD_FAILURE() << "the spawn point is inside " << c->object().name();
    }
}

TEST(Sceneries, EachLightsItsOwnWay) {
    std::vector<glm::vec3> looks;
    for (std::string_view name : sceneries::levelSceneryNames()) {
        Place place(name);
        const auto& light = place.world.system<engine::RenderSettings>();
        const glm::vec3 look =
            light.ambientColour + light.lightColour * 2.0f + light.fogColour * 4.0f;
        for (const glm::vec3& other : looks)
            EXPECT_GT(glm::length(look - other), 0.05f) << name << " lights like another scenery";
        looks.push_back(look);
    }
}

TEST(Sceneries, TheStreetHasItsWaveAreasInOrderDownTheStreet) {
    Place place(sceneries::kStreetAtNight);
    SceneObject* areas = place.named(sceneries::kWaveAreasName);
    ASSERT_NE(areas, nullptr);
    ASSERT_GE(areas->transform().childCount(), 2u);
    float lastX = 1e9f;
    for (std::size_t i = 0; i < areas->transform().childCount(); ++i) {
        SceneObject& area = areas->transform().child(i)->object();
        EXPECT_EQ(area.name(), "WaveArea " + std::to_string(i + 1));
        EXPECT_FALSE(area.activeSelf()) << "switched on by the wave system in turn";
        auto* box = area.getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        EXPECT_LT(area.transform().position().x, lastX);
        lastX = area.transform().position().x;
    }
}

// From wherever the following camera is (settled, or lagging a few steps behind a fighter
// on the move), nothing solid stands between it and a fighter's knees, chest or head.
TEST(Sceneries, TheCameraSeesEveryoneOnTheFloor) {
    for (std::string_view name : sceneries::levelSceneryNames()) {
        SCOPED_TRACE(std::string(name));
        Place place(name);
        SceneObject* rig = buildFollowCameraRig(place.world);
        auto* follow = rig->getComponent<CameraFollow>();
        SceneObject* camera = place.world.findWithTag(engine::Camera::kMainCameraTag);
        ASSERT_NE(camera, nullptr);
        float startX = 0.0f, farX = 0.0f;
        for (SceneObject* w : place.walls()) {
            if (std::abs(w->transform().position().z) > 1.0f) continue;
            startX = std::max(startX, wallX(w));
            farX = std::min(farX, wallX(w));
        }
        const float r = 0.35f;  // a fighter's body
        int rays = 0;
        for (float x = startX - r; x >= farX + r; x -= 1.5f) {
            for (float lag : {0.0f, -3.0f, 3.0f}) {
                const float camX = std::clamp(x + lag, farX, startX);
                rig->transform().setPosition(
                    {camX, -follow->heightOffset, follow->distanceToTarget});
                rig->transform().setRotation(CameraFollow::viewRotation(follow->viewAngle));
                const glm::vec3 eye = camera->transform().position();
                for (float z : {-sceneries::kBandDepth, 0.0f, sceneries::kBandDepth}) {
                    for (float y : {0.5f, 1.1f, 1.7f}) {
                        ++rays;
                        if (auto hit = blocker(place.world, eye, {x, y, z}))
                            ADD_FAILURE() << *hit << " hides (" << x << ", " << y << ", " << z
                                          << ") from a camera at x " << camX;
                    }
                }
            }
        }
        EXPECT_GT(rays, 50);
    }
}

// The next enemy walks in from out of view on the side the fighter faces: down the street
// wherever the fighter has got to, and from the other side when the fighter has its back to
// an end wall.
TEST(Sceneries, EnemiesComeInFromTheSideTheFighterFaces) {
    constexpr float kHalfView = 6.5f;  // half the width a 16:9 phone sees of the fight
    struct Case {
        std::string_view scenery;
        float fighterX;
        bool facingPlusX;
        float side;  // -1: the enemy comes from -x of the fighter, +1: from +x
    };
    const Case cases[] = {
        {sceneries::kStreetAtNight, 0.0f, false, -1.0f},
        {sceneries::kStreetAtNight, -30.0f, false, -1.0f},  // far down the street
        {sceneries::kStreetAtNight, -30.0f, true, 1.0f},    // turned round
        {sceneries::kRooftopAtDusk, 0.0f, false, -1.0f},
        {sceneries::kRooftopAtDusk, -15.0f, false, -1.0f},  // the far doorway is still ahead
        {sceneries::kHarbourWarehouse, -10.0f, true, 1.0f},
        // Pinned at an end wall: the enemy comes in from behind rather than beside it.
        {sceneries::kRooftopAtDusk, sceneries::kArenaFarWallX + 0.5f, false, 1.0f},
        {sceneries::kHarbourWarehouse, sceneries::kArenaStartWallX - 0.5f, true, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scenery) + " fighter at " + std::to_string(c.fighterX) +
                     (c.facingPlusX ? " facing +x" : " facing -x"));
        Place place(c.scenery);
        SceneObject* fighter = place.world.createObject("Fighter");
        fighter->setTag("Player");
        fighter->transform().setPosition({c.fighterX, 0.0f, 0.0f});
        fighter->addComponent<PlayerCombat>()->currentDirection =
            c.facingPlusX ? DIRECTION::Left : DIRECTION::Right;
        const glm::vec3 at = nextSpawnPosition(*place.named(sceneries::kSpawnPointName));
        EXPECT_GT((at.x - c.fighterX) * c.side, kHalfView) << "spawns at " << at.x;
        float startX = 0.0f, farX = 0.0f;
        for (SceneObject* w : place.walls()) {
            startX = std::max(startX, wallX(w));
            farX = std::min(farX, wallX(w));
        }
        EXPECT_LT(at.x, startX + 2.0f) << "next to the floor, not out in the scenery";
        EXPECT_GT(at.x, farX - 2.0f) << "next to the floor, not out in the scenery";
    }
}

// The entrance does nothing from frame to frame: it takes its place when a spawner asks, just
// before an enemy comes in.
TEST(Sceneries, TheEntranceTakesItsPlaceOnlyWhenAnEnemyIsAboutToComeIn) {
    Place place(sceneries::kStreetAtNight);
    SceneObject* fighter = place.world.createObject("Fighter");
    fighter->setTag("Player");
    fighter->addComponent<PlayerCombat>()->currentDirection = DIRECTION::Right;
    SceneObject* spawn = place.named(sceneries::kSpawnPointName);
    const float atStart = nextSpawnPosition(*spawn).x;
    fighter->transform().setPosition({-30.0f, 0.0f, 0.0f});
    place.world.runFrames(30);
    EXPECT_FLOAT_EQ(spawn->transform().position().x, atStart) << "nobody asked";
    EXPECT_LT(nextSpawnPosition(*spawn).x, -30.0f - 6.5f) << "ahead of the fighter, once asked";
}
