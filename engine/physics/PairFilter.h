#pragma once
// Decides which pairs of Bullet objects Bullet looks at: layers, bodies and triggers. Bullet
// asks only when a pair first forms, so a change of the inputs re-adds the objects concerned.
#include <btBulletCollisionCommon.h>

#include "engine/physics/CollisionMatrix.h"

namespace engine {

struct PairFilter : btOverlapFilterCallback {
    const CollisionMatrix* matrix = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

}  // namespace engine
