// The final arena: a packed stadium at night. A black and gold fighting stage with glowing
// edges, tiers of a cheering crowd behind and at both ends, giant screens, flame columns and
// sweeping searchlights. The last opponents walk out of the tunnel at the far end.
#include "game/sceneries/SceneryBuilders.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "game/sceneries/BlinkLoop.h"
#include "game/sceneries/BobLoop.h"
#include "game/sceneries/FightFloor.h"
#include "game/sceneries/Sceneries.h"
#include "game/sceneries/SceneryKit.h"
#include "game/sceneries/SceneryPieces.h"
#include "game/sceneries/SpinLoop.h"

namespace {

const glm::vec4 kGold{1.0f, 0.75f, 0.2f, 1};

void lightTheArena(engine::World& world) {
    auto& light = world.system<engine::RenderSettings>();
    // A bank of white spots straight over the stage; the bowl around it glows red.
    light.lightDirection = {-0.1f, -1.0f, -0.45f};
    light.lightColour = {1.0f, 0.96f, 0.92f};
    light.lightIntensity = 1.1f;
    light.ambientColour = {0.3f, 0.18f, 0.24f};
    light.fog = true;
    light.fogColour = {0.09f, 0.03f, 0.08f};
    light.fogStart = 26.0f;
    light.fogEnd = 90.0f;
}

void stage(SceneryKit& kit) {
    DressingBatch& b = kit.section("Stage");
    b.lit.box({0.0f, -0.1f, 0.0f}, {60.0f, 0.2f, 40.0f}, {0.12f, 0.1f, 0.12f, 1});
    // The stage: a dark mat with a gold rim that glows, and the game's star in the middle.
    b.lit.box({0.0f, 0.01f, 0.0f}, {19.0f, 0.02f, 9.6f}, {0.1f, 0.09f, 0.11f, 1});
    for (float z : {-4.75f, 4.75f})
        b.glow.box({0.0f, 0.02f, z}, {19.0f, 0.03f, 0.12f}, kGold);
    for (float x : {-9.45f, 9.45f})
        b.glow.box({x, 0.02f, 0.0f}, {0.12f, 0.03f, 9.6f}, kGold);
    b.lit.cylinder({0.0f, 0.02f, 0.0f}, 2.6f, 0.02f, {0.55f, 0.08f, 0.1f, 1}, 40);
    for (int i = 0; i < 5; ++i)
        b.lit.box({0.0f, 0.03f, 0.0f}, {0.5f, 0.02f, 4.4f}, kGold, 36.0f * static_cast<float>(i));
    // The low barrier round the stage at the back, with lit ad boards.
    b.lit.box({0.0f, 0.5f, -5.6f}, {40.0f, 1.0f, 0.3f}, {0.08f, 0.08f, 0.1f, 1});
    const glm::vec4 boards[] = {{0.9f, 0.15f, 0.2f, 1}, {0.15f, 0.5f, 1.0f, 1}, kGold};
    for (int i = 0; i < 8; ++i)
        b.glow.box({-17.5f + 5.0f * static_cast<float>(i), 0.55f, -5.44f}, {4.6f, 0.7f, 0.04f},
                   boards[i % 3]);
    // The tunnel the opponents come out of, beyond the far end, with its lit frame.
    b.lit.box({-15.0f, 2.0f, -2.6f}, {6.0f, 4.0f, 0.6f}, {0.1f, 0.1f, 0.12f, 1});
    b.lit.box({-15.0f, 2.0f, 2.6f}, {6.0f, 4.0f, 0.6f}, {0.1f, 0.1f, 0.12f, 1});
    b.lit.box({-15.0f, 4.3f, 0.0f}, {6.0f, 0.6f, 5.8f}, {0.1f, 0.1f, 0.12f, 1});
    b.lit.box({-17.8f, 2.0f, 0.0f}, {0.3f, 4.0f, 4.6f}, {0.02f, 0.02f, 0.03f, 1});
    b.glow.box({-12.05f, 4.1f, 0.0f}, {0.1f, 0.2f, 5.4f}, {0.9f, 0.1f, 0.15f, 1});
    pieces::lightCone(b.haze, {-12.6f, 3.9f, 0.0f}, 1.8f, {1.0f, 0.3f, 0.3f, 0.2f});
}

void stands(SceneryKit& kit) {
    // Concrete tiers behind the stage and at both ends.
    DressingBatch& b = kit.section("Tiers");
    for (int row = 0; row < 8; ++row) {
        const float z = -7.0f - 1.2f * static_cast<float>(row);
        const float top = 0.5f * static_cast<float>(row + 1);
        b.lit.box({0.0f, top * 0.5f, z}, {46.0f, top, 1.2f}, {0.2f, 0.18f, 0.22f, 1});
    }
    for (float side : {-1.0f, 1.0f})
        for (int row = 0; row < 5; ++row) {
            const float x = side * (19.0f + 1.2f * static_cast<float>(row));
            const float top = 0.5f * static_cast<float>(row + 1);
            b.lit.box({x, top * 0.5f, -1.0f}, {1.2f, top, 14.0f}, {0.2f, 0.18f, 0.22f, 1});
        }
    // The crowd in three groups that jump out of step with each other.
    pieces::CrowdLook look;
    look.rowStep = 1.2f;
    look.rise = 0.5f;
    look.emptyShare = 0.05f;
    for (int g = 0; g < 3; ++g) {
        engine::SceneObject* fans = kit.world().createObject("Crowd", kit.root());
        DressingBatch c;
        const float x0 = -22.5f + 15.0f * static_cast<float>(g);
        pieces::crowd(c.lit, {x0, 0.5f, -7.0f}, 15.0f, 8, look, 31u + g);
        c.attach(kit.world(), *fans, "Crowd");
        auto* bob = fans->addComponent<BobLoop>();
        bob->height = 0.12f;
        bob->frequency = 1.1f + 0.15f * static_cast<float>(g);
        bob->phase = 0.33f * static_cast<float>(g);
    }
    for (float side : {-1.0f, 1.0f}) {
        engine::SceneObject* fans = kit.world().createObject("Crowd", kit.root());
        fans->transform().setPosition({side * 19.0f, 0.5f, -1.0f});
        fans->transform().setLocalEulerAngles({0.0f, -side * 90.0f, 0.0f});
        DressingBatch c;
        pieces::crowd(c.lit, {-6.5f, 0.0f, 0.0f}, 13.0f, 5, look, side > 0 ? 57u : 71u);
        c.attach(kit.world(), *fans, "Crowd");
        auto* bob = fans->addComponent<BobLoop>();
        bob->height = 0.1f;
        bob->frequency = 1.3f;
        bob->phase = side > 0 ? 0.5f : 0.1f;
    }
}

void show(SceneryKit& kit) {
    DressingBatch& b = kit.section("Show");
    // The bowl's upper wall, dark, with a ring of small lights; the roof's truss.
    b.lit.box({0.0f, 9.0f, -17.5f}, {70.0f, 18.0f, 0.5f}, {0.07f, 0.05f, 0.08f, 1});
    for (int i = 0; i < 60; ++i)
        b.glow.box({-34.0f + 1.15f * static_cast<float>(i), 7.5f, -17.2f}, {0.2f, 0.2f, 0.05f},
                   i % 2 ? glm::vec4(1.0f, 0.3f, 0.4f, 1) : kGold);
    b.lit.box({0.0f, 11.5f, -3.0f}, {34.0f, 0.5f, 0.5f}, {0.15f, 0.15f, 0.17f, 1});
    // Two giant screens over the back tiers, showing the fight's colours.
    for (float x : {-11.0f, 11.0f}) {
        b.lit.box({x, 11.0f, -16.8f}, {10.4f, 6.2f, 0.4f}, {0.05f, 0.05f, 0.06f, 1});
        b.glow.panel({x, 11.0f, -16.55f}, {9.8f, 5.6f}, {0.7f, 0.05f, 0.15f, 1},
                     {0.2f, 0.05f, 0.5f, 1});
        b.glow.box({x, 11.6f, -16.5f}, {6.5f, 1.0f, 0.04f}, kGold);
        b.glow.box({x, 10.0f, -16.5f}, {4.0f, 0.5f, 0.04f}, {1, 1, 1, 1});
    }
    pieces::sky(b.glow, -60.0f, 0.0f, 220.0f, 10.0f, 60.0f, {0.12f, 0.04f, 0.12f, 1},
                {0.01f, 0.0f, 0.03f, 1});
}

void flames(SceneryKit& kit) {
    // Flame columns at the back corners of the stage, burning for the whole fight.
    for (float x : {-11.0f, 11.0f}) {
        DressingBatch& b = kit.section("Show");
        b.lit.cylinder({x, 0.5f, -6.3f}, 0.45f, 1.0f, {0.15f, 0.15f, 0.17f, 1}, 12);
        b.glow.cylinder({x, 1.01f, -6.3f}, 0.35f, 0.02f, {1.0f, 0.5f, 0.1f, 1}, 12);
        engine::SceneObject* fire = kit.world().createObject("FlameColumn", kit.root());
        fire->transform().setPosition({x, 1.05f, -6.3f});
        auto* e = fire->addComponent<engine::ParticleEmitter>();
        e->loop = true;
        e->burstCount = 0;
        e->emissionRate = 40.0f;
        e->maxParticles = 48;
        e->lifetimeMin = 0.5f;
        e->lifetimeMax = 0.9f;
        e->speedMin = 3.0f;
        e->speedMax = 5.0f;
        e->direction = {0.0f, 1.0f, 0.0f};
        e->spreadAngle = 10.0f;
        e->startRadius = 0.2f;
        e->gravity = -0.1f;
        e->drag = 0.8f;
        e->startColour = {1.0f, 0.75f, 0.25f, 0.9f};
        e->endColour = {0.9f, 0.15f, 0.05f, 0.0f};
        e->startSize = 0.7f;
        e->endSize = 1.3f;
    }
}

void searchlights(SceneryKit& kit) {
    // Beams from the truss sweeping over the crowd, out of step.
    int i = 0;
    for (float x : {-12.0f, -4.0f, 4.0f, 12.0f}) {
        engine::SceneObject* light = kit.world().createObject("Searchlight", kit.root());
        light->transform().setPosition({x, 11.3f, -3.0f});
        DressingBatch b;
        const glm::vec4 c =
            i % 2 ? glm::vec4(0.6f, 0.7f, 1.0f, 0.16f) : glm::vec4(1.0f, 0.55f, 0.8f, 0.16f);
        pieces::beam(b.haze, {0.0f, 0.0f, 0.0f}, {0.0f, -7.0f, -8.0f}, 1.6f, c);
        b.glow.sphere({0.0f, 0.0f, 0.0f}, 0.35f, glm::vec4(glm::vec3(c), 1.0f), 10);
        b.attach(kit.world(), *light, "Searchlight");
        auto* spin = light->addComponent<SpinLoop>();
        spin->degreesPerSecond = 25.0f + 5.0f * static_cast<float>(i);
        spin->swing = 40.0f;
        light->transform().setLocalEulerAngles(
            {0.0f, -20.0f + 13.0f * static_cast<float>(i), 0.0f});
        ++i;
    }
}

}  // namespace

engine::SceneObject* buildFinalArena(engine::World& world) {
    lightTheArena(world);
    SceneryKit kit(world, std::string(sceneries::kFinalArena).c_str());
    kit.ground({0.0f, 0.0f, 0.0f}, {60.0f, 40.0f});
    FightFloor floor;
    floor.entryDepth = 2.0f;
    buildFightFloor(kit, floor);
    stage(kit);
    stands(kit);
    show(kit);
    flames(kit);
    searchlights(kit);
    return kit.finish();
}
