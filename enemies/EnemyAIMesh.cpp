// Kept apart from the physics code: the render and physics headers each define their own
// engine::Bounds and cannot meet in one file.
#include "enemies/EnemyAI.h"
#include "engine/render/MeshRenderer.h"

bool EnemyAI::meshVisible() const {
    return mesh && mesh->isVisible();
}
