#pragma once
// The intro actor's landing: a runner animated by its own clips that drops onto the floor
// where the fight starts. A runner without a body takes one on when it clears the last wall;
// on the floor it plays its landing clip and brings the fade overlay up. Its leap clips call
// PlayJumpSound.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "level/CutSceneController.h"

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
    // The tags of the set's pieces it meets: the last wall of the run and the floor it lands on.
    struct SetTag {
        static constexpr const char* LastWall = CutSceneController::SetTag::LastWall;
        static constexpr const char* lastground = "lastground";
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
