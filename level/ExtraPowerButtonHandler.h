#pragma once
// On the second power button: offered only against a single enemy that is alive and on
// screen, with room for the power around the fighter.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class MeshRenderer;
}

class ExtraPowerButtonHandler : public engine::Component {
    KE_COMPONENT(ExtraPowerButtonHandler, engine::Component)

  public:
    void start() override;
    void update() override;

    // The test itself, as the button asks it every frame.
    bool offered();

    engine::ObjectRef Text;
    engine::ObjectRef Player;
    engine::ObjectRef cam;
    engine::ObjectRef Start_Collider;
    std::vector<engine::ObjectRef> Colliders;
    engine::Ref<engine::MeshRenderer> mesh;

  private:
    std::vector<engine::SceneObject*> enemies_;  // kept, so the test each frame allocates nothing
};
