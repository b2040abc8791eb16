#pragma once
// A world item that restores the player's hit points when the player comes within reach.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class HealthPickup : public engine::Component {
    KE_COMPONENT(HealthPickup, engine::Component)

  public:
    void start() override;
    void lateUpdate() override;

    int RestoreHP = 1;
    std::string pickupSFX;
    std::string pickupEffect;  // template spawned where the pickup was; "" for none
    float pickUpRange = 1.0f;

  private:
    void collectBy(engine::SceneObject& player);

    std::vector<engine::ObjectRef> players_;
};
