#pragma once
// The other intro actor: a runner animated by its own clip that drops onto the arena floor.
// It takes on a body when it clears the last wall, plays its landing clip on the floor, and
// brings the fade overlay up.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class AudioSource;
}

class cutscenetemp : public engine::Component {
    KE_COMPONENT(cutscenetemp, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    // The cut-scene model's animator parameters.
    struct Anim {
        KE_NAME(last);
    };
    struct Op {
        KE_NAME(PlayJumpSound);
        KE_NAME(OnFader);
    };
    static void bindOperations(engine::Operations<cutscenetemp>& ops);

    engine::ObjectRef Fader;
    engine::AudioClipPtr jumpsound;

    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void PlayJumpSound();
    void OnFader();

  private:
    engine::Routine showFaderNextFrame();
};
