// A flat roof high over the city at dusk: tar and gravel underfoot, a low parapet at the back
// with the skyline beyond it against an orange and violet sky, water tanks, humming fans and
// a billboard. The enemies come up the far stairwell.
#include "game/sceneries/SceneryBuilders.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/sceneries/BlinkLoop.h"
#include "game/sceneries/FightFloor.h"
#include "game/sceneries/Sceneries.h"
#include "game/sceneries/SceneryKit.h"
#include "game/sceneries/SceneryPieces.h"
#include "game/sceneries/SpinLoop.h"

namespace {

constexpr float kRoofLength = 42.0f;  // the stairwells at both ends stand on it

void lightTheRoof(engine::World& world) {
    auto& light = world.system<engine::RenderSettings>();
    // The low sun behind the fighter's start, raking across the roof.
    light.lightDirection = {-0.75f, -0.45f, -0.5f};
    light.lightColour = {1.0f, 0.62f, 0.35f};
    light.lightIntensity = 1.05f;
    light.ambientColour = {0.34f, 0.27f, 0.42f};
    light.fog = true;
    light.fogColour = {0.75f, 0.42f, 0.38f};
    light.fogStart = 30.0f;
    light.fogEnd = 140.0f;
}

void roof(SceneryKit& kit) {
    kit.section("Roof");
    auto& lit = kit.lit();
    const glm::vec4 tar{0.3f, 0.28f, 0.3f, 1};
    lit.box({0.0f, -0.1f, 0.0f}, {kRoofLength, 0.2f, 22.0f}, tar);
    // Patched membrane and seams in the roof, and a painted helipad circle mid-roof.
    for (int i = 0; i < 11; ++i) {
        const float x = -17.5f + 3.5f * static_cast<float>(i);
        lit.box({x, 0.004f, 0.0f}, {0.08f, 0.01f, 12.0f}, {0.22f, 0.21f, 0.23f, 1});
        if (pieces::noise(40u + i) < 0.5f)
            lit.box({x + 1.5f, 0.005f, -2.0f + 4.0f * pieces::noise(50u + i)}, {1.6f, 0.01f, 1.2f},
                    {0.34f, 0.32f, 0.33f, 1});
    }
    lit.cylinder({0.0f, 0.006f, 0.0f}, 3.0f, 0.012f, {0.85f, 0.8f, 0.7f, 1}, 32);
    lit.cylinder({0.0f, 0.008f, 0.0f}, 2.7f, 0.012f, tar, 32);
    lit.box({0.0f, 0.01f, 0.0f}, {0.35f, 0.012f, 2.4f}, {0.85f, 0.8f, 0.7f, 1});
    lit.box({-0.8f, 0.01f, 0.0f}, {0.35f, 0.012f, 2.4f}, {0.85f, 0.8f, 0.7f, 1});
    lit.box({0.8f, 0.01f, 0.0f}, {0.35f, 0.012f, 2.4f}, {0.85f, 0.8f, 0.7f, 1});
    lit.box({0.0f, 0.011f, 0.0f}, {1.9f, 0.012f, 0.35f}, {0.85f, 0.8f, 0.7f, 1});
    // The parapet at the back, with its coping; the front edge drops away below the view.
    const glm::vec4 brick{0.55f, 0.3f, 0.24f, 1};
    lit.box({0.0f, 0.5f, -5.0f}, {kRoofLength, 1.0f, 0.4f}, brick);
    lit.box({0.0f, 1.05f, -5.0f}, {kRoofLength + 0.2f, 0.1f, 0.55f}, {0.7f, 0.68f, 0.64f, 1});
    lit.box({0.0f, -3.0f, 11.0f}, {kRoofLength, 6.0f, 0.3f}, brick);
    // Pipes running along the parapet's foot.
    lit.box({0.0f, 0.18f, -4.65f}, {kRoofLength, 0.16f, 0.16f}, {0.45f, 0.46f, 0.5f, 1});
}

void rooftopKit(SceneryKit& kit) {
    DressingBatch& b = kit.section("Kit");
    const glm::vec4 wood{0.45f, 0.3f, 0.18f, 1}, steel{0.4f, 0.42f, 0.46f, 1};
    // Water tanks on legs beyond the back corners.
    for (float x : {-7.0f, 8.5f}) {
        for (float dx : {-0.9f, 0.9f})
            for (float dz : {-0.9f, 0.9f})
                b.lit.box({x + dx, 1.5f, -7.5f + dz}, {0.15f, 3.0f, 0.15f}, steel);
        b.lit.cylinder({x, 4.3f, -7.5f}, 1.4f, 2.6f, wood, 16);
        b.lit.cylinder({x, 5.8f, -7.5f}, 1.55f, 0.4f, {0.25f, 0.22f, 0.2f, 1}, 16);
        for (float y : {3.4f, 4.3f, 5.2f})
            b.lit.cylinder({x, y, -7.5f}, 1.43f, 0.08f, {0.2f, 0.2f, 0.22f, 1}, 16);
    }
    // Air-conditioning units along the back.
    for (float x : {-3.5f, 1.0f, 4.5f}) {
        b.lit.box({x, 0.6f, -6.3f}, {1.6f, 1.2f, 1.2f}, {0.7f, 0.72f, 0.74f, 1});
        b.lit.cylinder({x, 1.22f, -6.3f}, 0.5f, 0.05f, {0.2f, 0.2f, 0.22f, 1}, 16);
    }
    // The stairwell the fighter came up, behind the start, and the one the enemies use.
    const glm::vec4 hut{0.5f, 0.47f, 0.44f, 1};
    constexpr float end = sceneries::kArenaHalfLength;
    b.lit.box({end + 3.5f, 1.6f, 0.0f}, {3.8f, 3.2f, 8.6f}, hut);
    b.lit.box({end + 1.58f, 1.1f, 0.0f}, {0.06f, 2.2f, 1.2f}, {0.2f, 0.25f, 0.3f, 1});
    b.lit.box({-end - 4.2f, 1.6f, 0.0f}, {3.8f, 3.2f, 8.6f}, hut);
    b.lit.box({-end - 2.28f, 1.1f, 0.0f}, {0.06f, 2.2f, 1.3f}, {0.06f, 0.05f, 0.05f, 1});  // open
    b.glow.box({-end - 2.3f, 2.5f, 0.0f}, {0.1f, 0.18f, 0.5f}, {1.0f, 0.85f, 0.5f, 1});
    pieces::lightCone(b.haze, {-end - 1.9f, 2.45f, 0.0f}, 1.3f, {1.0f, 0.8f, 0.5f, 0.18f});
    // A billboard frame over the back, its face lit.
    for (float x : {-2.5f, 2.5f})
        b.lit.box({x, 3.5f, -8.5f}, {0.2f, 7.0f, 0.2f}, steel);
    b.lit.box({0.0f, 7.6f, -8.6f}, {9.4f, 3.6f, 0.2f}, {0.12f, 0.12f, 0.14f, 1});
    b.glow.panel({0.0f, 7.6f, -8.45f}, {9.0f, 3.2f}, {0.95f, 0.35f, 0.15f, 1},
                 {1.0f, 0.8f, 0.25f, 1});
    b.glow.box({-2.0f, 7.9f, -8.42f}, {3.6f, 0.8f, 0.04f}, {0.15f, 0.05f, 0.1f, 1});
    b.glow.sphere({2.6f, 7.4f, -8.5f}, 1.0f, {1.0f, 1.0f, 0.9f, 1}, 12);
}

void fans(SceneryKit& kit) {
    for (float x : {-3.5f, 1.0f, 4.5f}) {
        engine::SceneObject* fan = kit.world().createObject("Fan", kit.root());
        fan->transform().setPosition({x, 1.26f, -6.3f});
        DressingBatch b;
        b.lit.box({0.0f, 0.0f, 0.0f}, {0.9f, 0.04f, 0.12f}, {0.55f, 0.56f, 0.6f, 1});
        b.lit.box({0.0f, 0.0f, 0.0f}, {0.12f, 0.04f, 0.9f}, {0.55f, 0.56f, 0.6f, 1});
        b.attach(kit.world(), *fan, "Fan");
        fan->addComponent<SpinLoop>()->degreesPerSecond = 240.0f + 40.0f * x;
    }
    // A radio mast with a blinking red light.
    engine::SceneObject* mast = kit.world().createObject("MastLight", kit.root());
    DressingBatch m;
    m.glow.sphere({-7.0f, 9.5f, -7.5f}, 0.2f, {1.0f, 0.1f, 0.08f, 1}, 10);
    m.attach(kit.world(), *mast, "MastLight");
    auto* blink = mast->addComponent<BlinkLoop>();
    blink->period = 1.6f;
    blink->onFraction = 0.35f;
    DressingBatch& b = kit.section("Kit");
    b.lit.cylinder({-7.0f, 7.5f, -7.5f}, 0.05f, 4.0f, {0.3f, 0.3f, 0.32f, 1}, 6);
}

void city(SceneryKit& kit) {
    kit.section("City");
    pieces::sky(kit.glow(), -110.0f, 0.0f, 320.0f, -40.0f, 90.0f, {1.0f, 0.55f, 0.25f, 1},
                {0.22f, 0.14f, 0.42f, 1});
    kit.glow().sphere({28.0f, 6.0f, -105.0f}, 7.0f, {1.0f, 0.8f, 0.45f, 1}, 20);  // the sun, low
    DressingBatch& b = kit.section("City");
    // Three rows of towers, lower and hazier as they go back; the roof stands 30 up.
    const glm::vec4 rows[] = {
        {0.33f, 0.24f, 0.32f, 1}, {0.42f, 0.3f, 0.38f, 1}, {0.55f, 0.38f, 0.42f, 1}};
    for (int row = 0; row < 3; ++row) {
        const float front = -26.0f - 22.0f * static_cast<float>(row);
        float x = 40.0f + 5.0f * static_cast<float>(row);
        for (int i = 0; x > -60.0f; ++i) {
            const std::uint32_t seed = 900u + static_cast<std::uint32_t>(row * 50 + i);
            const float w = 6.0f + 6.0f * pieces::noise(seed);
            // Most roofs stand below this one; a few towers rise over the skyline.
            const float tall = pieces::noise(seed + 7);
            const float h = tall > 0.8f ? 10.0f + 20.0f * (tall - 0.8f) * 5.0f
                                        : -12.0f + 14.0f * tall + 4.0f * static_cast<float>(row);
            pieces::BuildingLook look;
            look.wall = rows[row];
            look.window = {1.0f, 0.85f, 0.55f, 1};
            look.darkWindow = glm::vec4(glm::vec3(rows[row]) * 0.7f, 1);
            look.litShare = 0.25f;
            look.floorHeight = 3.2f;
            pieces::building(b, x, x - w, front, -40.0f, h, 8.0f, -38.0f, look, seed);
            x -= w + 1.5f + 3.0f * pieces::noise(seed + 3);
        }
    }
}

}  // namespace

engine::SceneObject* buildRooftopAtDusk(engine::World& world) {
    lightTheRoof(world);
    SceneryKit kit(world, std::string(sceneries::kRooftopAtDusk).c_str());
    roof(kit);
    rooftopKit(kit);
    fans(kit);
    city(kit);
    kit.finish();
    // The helipad is where the fight is: the fighter steps out of its stairwell a little way
    // up the roof.
    kit.shiftAlong(sceneries::kArenaMiddleX);
    kit.ground({sceneries::kArenaMiddleX, 0.0f, 0.0f}, {kRoofLength, 22.0f});
    FightFloor floor;
    floor.startX = sceneries::kArenaStartWallX;
    floor.farX = sceneries::kArenaFarWallX;
    buildFightFloor(kit, floor);
    return kit.root();
}
