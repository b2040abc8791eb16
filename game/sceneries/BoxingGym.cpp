// The boxing gym: the training yard's ring and hall, full for a real bout. The crowd is on its
// feet, and the enemies climb in through the ropes at the far end.
#include "game/sceneries/SceneryBuilders.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/RenderSettings.h"
#include "game/props/TrainingGym.h"
#include "game/sceneries/BobLoop.h"
#include "game/sceneries/EnemyEntrance.h"
#include "game/sceneries/Sceneries.h"

namespace {

void lightTheGym(engine::World& world) {
    auto& light = world.system<engine::RenderSettings>();
    light.lightDirection = {-0.25f, -1.0f, -0.35f};  // the spots over the ring
    light.lightColour = {1.0f, 0.95f, 0.85f};
    light.lightIntensity = 1.0f;
    light.ambientColour = {0.34f, 0.32f, 0.36f};
    light.fog = true;
    light.fogColour = {0.08f, 0.08f, 0.1f};  // the hall fades into the dark behind the stands
    light.fogStart = 22.0f;
    light.fogEnd = 60.0f;
}

engine::SceneObject* child(engine::World& world, engine::SceneObject* root, const char* name,
                           glm::vec3 at) {
    engine::SceneObject* o = world.createObject(name, root);
    o->transform().setPosition(at);
    return o;
}

}  // namespace

engine::SceneObject* buildBoxingGym(engine::World& world) {
    lightTheGym(world);
    TrainingGymLayout layout;
    layout.halfWidth = sceneries::kStartWallX;
    TrainingGym gym = buildTrainingGym(world, layout);
    gym.root->setName(std::string(sceneries::kBoxingGym));
    gym.startWall->setName(sceneries::kStartWallName);
    const float w = layout.halfWidth;
    engine::SceneObject* spawn =
        child(world, gym.root, sceneries::kSpawnPointName, {-w - 1.9f, 0.0f, 0.0f});
    auto* entrance = spawn->addComponent<EnemyEntrance>();
    entrance->startX = w;
    entrance->farX = -w;
    entrance->entryDepth = 1.9f;
    // Walls for everyone in front of the end stands: only the fighter is held at the ropes.
    for (float side : {-1.0f, 1.0f}) {
        engine::SceneObject* outer = child(world, gym.root, side < 0 ? "OuterFar" : "OuterStart",
                                           {side * (w + 2.7f), 1.5f, 0.0f});
        outer->setLayer(engine::Layers::index("Environment"));
        outer->addComponent<engine::BoxCollider>()->setSize({0.4f, 3.0f, 2.0f * layout.halfDepth});
    }
    int i = 0;
    for (engine::SceneObject* fans : gym.crowds) {
        auto* bob = fans->addComponent<BobLoop>();
        bob->height = 0.07f;
        bob->frequency = 1.2f + 0.2f * static_cast<float>(i);
        bob->phase = 0.3f * static_cast<float>(i++);
    }
    return gym.root;
}
