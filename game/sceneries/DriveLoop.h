#pragma once
// Drives its object along x at a steady speed and starts it over at the other end: traffic
// on a street, a boat crossing the harbour. Game time, so it stops with the pause.
#include "engine/core/Component.h"

class DriveLoop : public engine::Component {
    KE_COMPONENT(DriveLoop, engine::Component)
  public:
    float speed = 8.0f;  // units per second; the sign is the direction
    float fromX = -60.0f;
    float toX = 60.0f;  // the span it loops over, either order

    void update() override;
};
