#pragma once
// On the first power button: the button, its picture and its label are there exactly while
// the fighter has room for the power.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class Allow_Power_Punch : public engine::Component {
    KE_COMPONENT(Allow_Power_Punch, engine::Component)

  public:
    void start() override;
    void update() override;

    // The button's parts on this object, and its label, on or off together.
    static void showButton(engine::SceneObject& button, const engine::ObjectRef& text, bool on);

    engine::ObjectRef Text;
    engine::ObjectRef Player;
    engine::ObjectRef cam;
    engine::ObjectRef Start_Collider;
    std::vector<engine::ObjectRef> Colliders;
};
