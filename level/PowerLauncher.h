#pragma once
// A power button's launcher: spawns its power effect where the power plays and starts the
// button's cool-down on the HUD.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Name.h"

class PowerLauncher : public engine::Component {
    KE_COMPONENT(PowerLauncher, engine::Component)

  public:
    struct Op {
        KE_NAME(Launch);
    };
    static void bindOperations(engine::Operations<PowerLauncher>& ops);

    enum class Placement {
        InPlace,        // burns where it is: in front of the launcher, turned like it
        AheadOfPlayer,  // on the fighting side of the fighter (the camera without one)
        AtMarker,       // at the marker object
        Projectile,     // flies from in front of the launcher; never meets "FireLayer"
    };

    // The spawned effect, or null when there is no template.
    engine::SceneObject* Launch();
    glm::vec3 placeFor(const engine::SceneObject* player) const;

    std::string effectTemplate;
    Placement placement = Placement::AheadOfPlayer;
    engine::ObjectRef marker;
    // The HUD's cool-down of this button ("Refresh_Hurricane", "Refresh_Sword"); empty for none.
    engine::Name refreshOnHud;

    static constexpr float kAhead = 5.0f;
};
