/*
 * Builds the knife and stone props from simple shapes under a parent, and picks which of a model's
 * meshes stands for an enemy's body.
 */
#include "game/enemies/EnemyProps.h"

#include "enemies/EnemyAI.h"
#include "engine/core/World.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

// The props are built again at every pick-up: their shapes are made once and shared.
engine::SceneObject* buildKnifeProp(engine::World& world, engine::SceneObject* parent) {
    static const std::shared_ptr<engine::Mesh> grip = engine::makeBox({0.03f, 0.025f, 0.11f});
    static const std::shared_ptr<engine::Mesh> edge = engine::makeBox({0.035f, 0.008f, 0.18f});
    engine::SceneObject* knife = world.createObject("KnifeProp", parent);
    engine::addMeshPart(world, knife, "Grip", grip, {0, 0, 0}, {0.18f, 0.1f, 0.05f, 1});
    // The offset is half the grip's length plus half the blade's, 0.055 + 0.09 = 0.145, so the two
    // boxes meet end to end.
    auto* blade =
        engine::addMeshPart(world, knife, "Blade", edge, {0, 0, 0.145f}, {0.85f, 0.87f, 0.9f, 1});
    blade->emissive = {0.1f, 0.1f, 0.12f};
    return knife;
}

engine::SceneObject* buildStoneProp(engine::World& world, engine::SceneObject* parent) {
    static const std::shared_ptr<engine::Mesh> shape = engine::makeSphere(0.075f, 9, 6);
    engine::SceneObject* stone = world.createObject("StoneProp", parent);
    auto* rock =
        engine::addMeshPart(world, stone, "Rock", shape, {0, 0, 0}, {0.45f, 0.43f, 0.4f, 1});
    // Only the part is flattened, not the returned root, which callers go on to position
    // themselves.
    rock->object().transform().setLocalScale({1.0f, 0.75f, 0.9f});
    return stone;
}

void takeVisibleMesh(EnemyAI& ai, engine::SceneObject* model) {
    engine::MeshRenderer* best = nullptr;
    // Starts below zero so that even a flat mesh with no volume can be chosen; on a tie the first
    // one found stays. A model without renderers leaves ai.mesh null.
    float bestSize = -1.0f;
    for (engine::MeshRenderer* r : model->getComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Aabb b = r->worldBounds();
        const glm::vec3 size = b.max - b.min;
        const float volume = size.x * size.y * size.z;
        if (volume > bestSize) {
            bestSize = volume;
            best = r;
        }
    }
    ai.mesh = best;
}
