#pragma once
// Puts the scenery's enemy spawn point where the next enemy should walk in from, when the
// spawner asks just before an enemy appears there: just out of view on the side the fighter
// faces, so a wave comes at the fighter from the front and never appears behind its back on a
// long street. Near an end of the floor there is no room out of view on that side; the next
// enemy then comes in from the other side, which turns the fight round and keeps it in the
// open middle of a short arena instead of pinned at its far wall. Between spawns it does
// nothing.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class EnemyEntrance : public engine::Component {
    KE_COMPONENT(EnemyEntrance, engine::Component)

  public:
    float startX = 9.0f;  // the floor's end walls
    float farX = -9.0f;
    // Enemies may appear this far beyond an end wall: they walk in through it.
    float entryDepth = 1.5f;
    // Out of view of the level camera on the widest phones (it sees about 8.5 either side of
    // the fighter); the camera rig's own spawn points stand as far out.
    float outOfView = 9.0f;
    // An end of the floor at least this far from the fighter still brings the enemy in from
    // the side it faces, out of its doorway; nearer, the fighter has its back to that end's
    // wall and the enemy would step out right beside it.
    float nearestEnd = 3.0f;
    float z = 0.0f;

    static void bindOperations(engine::Operations<EnemyEntrance>& ops);

    void awake() override;
    // Takes the place the next enemy should come in from.
    void PlaceForNextEnemy();

    // Where the next enemy appears along x for a fighter at `fighterX` facing `facing`
    // (+1 towards +x, -1 towards -x).
    float entranceFor(float fighterX, float facing) const;

  private:
    engine::ObjectRef fighter_;
};
