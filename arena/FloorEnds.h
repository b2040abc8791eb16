#pragma once
// The two end walls of the fighting floor, along x. The fighter meets them as walls; an enemy
// walks in through them from its doorway, and once its whole body is on the floor they hold
// it there, whatever moves it: a knock-down, a slide round the fighter, a push or its own feet.
// The scenery that builds the walls puts one of these beside them.
#include "engine/core/Component.h"

class FloorEnds : public engine::Component {
    KE_COMPONENT(FloorEnds, engine::Component)

  public:
    float startX = 9.0f;  // the inner face of the end wall at +x
    float farX = -9.0f;   // the inner face of the end wall at -x

    // A body of this radius at x stands wholly between the walls.
    bool holds(float x, float radius) const;
    // The nearest x to `x` at which a body of this radius stands between the walls.
    float clampX(float x, float radius) const;
    // Which wall a body of this radius at x stands against or beyond: -1 the far one, +1 the
    // start one, 0 neither.
    int wallAt(float x, float radius) const;
};
