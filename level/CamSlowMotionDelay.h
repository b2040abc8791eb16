#pragma once
// Slow motion on a strong hit: the game runs at a fraction of its speed for a stretch of real
// time, then returns to the pace of the game settings.
#include "arena/LevelMessages.h"
#include "engine/core/Component.h"

class CamSlowMotionDelay : public engine::Component {
    KE_COMPONENT(CamSlowMotionDelay, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        static inline const engine::Name& StartSlowMotionDelay =
            LevelMessages::StartSlowMotionDelay;
        KE_NAME(End_Anim);
    };
    static void bindOperations(engine::Operations<CamSlowMotionDelay>& ops);

    static constexpr const char* kRoutineName = "SlowMotion";

    float slowMotionTimeScale = 0.2f;

    // The slow motion of the main camera, or null when it has none.
    static CamSlowMotionDelay* ofMainCamera(engine::World& world);

    // The pace a pause gives back on resuming, given the one it found: that one, unless it
    // was this slow motion and the slow motion has run out during the pause (it keeps real
    // time); then the game's own pace.
    static float paceAfterPause(engine::World& world, float scaleAtPause);

    // A new slow motion while one runs starts the wait again from now.
    void StartSlowMotionDelay(float duration);
    // Switches off the camera's own animator once its clip has played.
    void End_Anim();

    bool inSlowMotion() const { return slowed_; }

    // Switching the camera off ends its routines; the game must not stay slowed down.
    void onDisable() override;

  private:
    engine::Routine slowMotion(float duration);
    void restoreTimeScale();
    static float gamePace(engine::World& world);

    bool slowed_ = false;
};
