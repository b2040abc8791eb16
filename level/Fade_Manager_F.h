#pragma once
// The full-screen fade to black that closes a won level. When it has run its course it
// switches itself off and tells the HUD object ("g_w_c"), where the level controller ends
// the level as won.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class Fade_Manager_F : public engine::Component {
    KE_COMPONENT(Fade_Manager_F, engine::Component)

  public:
    static inline engine::Ref<Fade_Manager_F> Instance;

    engine::Ref<engine::Image> fadeImage;
    bool is_in_Transition = false;
    float transition = 0.0f;  // 0 clear .. 1 black
    bool is_showing = false;
    float duration = 1.0f;  // seconds

    void awake() override;
    void update() override;

    // Starts a fade towards black (showing) or back to clear.
    void Fade(bool showing, float seconds);
};
