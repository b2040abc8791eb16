#pragma once
// A knife or stone lying in the street. It sits on the first child of a trigger tagged "Knife"
// or "Stone"; an enemy walking into the trigger may pick it up and sends "OnPickup".
#include <string>

#include "arena/Weapon.h"
#include "engine/core/Component.h"

class WeaponPickup : public engine::Component {
    KE_COMPONENT(WeaponPickup, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        static inline const engine::Name& OnPickup = ItemMessages::OnPickup;
    };
    static void bindOperations(engine::Operations<WeaponPickup>& ops);

    void OnPickup(engine::SceneObject* player);
    void GiveWeaponToPlayer(engine::SceneObject* player);

    Weapon weapon;
    std::string ANim_Trigger = "PickUpRock";
    std::string SFX;
    std::string pickupEffect;  // template; "" for none

  private:
    void onPickupMessage(const engine::Arg& picker) { OnPickup(picker.asObject().get()); }
};
