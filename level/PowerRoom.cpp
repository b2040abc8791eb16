/*
 * Decides from distances along x alone whether a power may be used; height and depth play no part.
 */
#include "level/PowerRoom.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "level/CameraFollow.h"

namespace powerroom {

bool hasRoom(const engine::SceneObject* player, const engine::SceneObject* cam,
             const engine::SceneObject* startCollider) {
    if (!player) return false;
    const float p = player->transform().position().x;
    // The limit itself is refused: with the wall at x = 0, a player at 6 has no room, at 6.1 he
    // does.
    if (startCollider && std::abs(p - startCollider->transform().position().x) <= kFromStartWall)
        return false;
    const CameraFollow* follow = cam ? cam->getComponent<CameraFollow>() : nullptr;
    if (follow && follow->CurrentAreaCollider) {
        const float a = follow->CurrentAreaCollider->object().transform().position().x;
        if (std::abs(p - a) <= kFromAreaEdge) return false;
    }
    return true;
}

}  // namespace powerroom
