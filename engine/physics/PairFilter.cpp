/*
 * Rejects pairs by cheap entry checks first and asks the layer matrix last, so a layer setting can
 * only remove pairs, not bring back one refused earlier.
 */
#include "engine/physics/PairFilter.h"

#include "engine/physics/PhysicsEntry.h"

namespace engine {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const PhysicsEntry* a = PhysicsEntry::of(static_cast<btCollisionObject*>(p0->m_clientObject));
    const PhysicsEntry* b = PhysicsEntry::of(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b || a == b) return false;
    if (!a->detect || !b->detect || a->shapeless || b->shapeless) return false;
    // Two colliders without a body are skipped even if one is a trigger.
    if (!a->body && !b->body) return false;
    // Keeps a body from meeting triggers it carries itself.
    if (a->body && a->body == b->body) return false;
    // Solids that neither push nor get pushed have nothing to report.
    const bool aDynamic = a->kind == PhysicsEntry::Kind::Dynamic;
    const bool bDynamic = b->kind == PhysicsEntry::Kind::Dynamic;
    if (!a->trigger && !b->trigger && !aDynamic && !bDynamic) return false;
    return matrix->collides(a->layer, b->layer);
}

}  // namespace engine
