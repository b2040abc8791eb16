#pragma once
// The main camera's shake: hits and landings push the camera's local position along three
// curves for a moment, scaled by how hard the blow was, then put it back at rest.
#include "arena/LevelMessages.h"
#include "engine/core/Component.h"
#include "level/CamShakeTuning.h"

class CamShake : public engine::Component, public CamShakeTuning {
    KE_COMPONENT(CamShake, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        static inline const engine::Name& Shake = LevelMessages::Shake;
        static inline const engine::Name& DoShake = LevelMessages::DoShake;
    };
    static void bindOperations(engine::Operations<CamShake>& ops);

    static constexpr const char* kRoutineName = "DoShake";

    // The shake of the camera on screen as the main camera, or null when it has none (the
    // cinematic cameras of the boxing punches switch the main camera off meanwhile).
    static CamShake* ofMainCamera(engine::World& world);

    void Shake(float intensity) { DoShake(intensity); }
    // Every call starts a shake of its own; overlapping ones take turns writing the offset.
    void DoShake(float scale);

    // Switching the camera off ends its shakes; it must come back at rest, not frozen aside.
    void onDisable() override;

  private:
    engine::Routine shakeRoutine(float scale);
};
