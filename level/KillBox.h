#pragma once
// A volume that removes whatever falls into it (under the stage, past a roof edge). The
// fighter falling in, or an enemy when so set, restarts the scene behind a fade. An enemy
// that falls in alive is counted down first, so its wave does not wait for it forever.
#include "engine/core/Component.h"

class KillBox : public engine::Component {
    KE_COMPONENT(KillBox, engine::Component)

  public:
    static void bindOperations(engine::Operations<KillBox>& ops);

    void onTriggerEnter(engine::Collider& other) override;

    bool RestartOnPlayerKill = true;
    bool RestartOnEnemyKill = false;

    static constexpr float kRestartFade = 0.7f;

  private:
    engine::Routine RestartRoutine();
    bool restarting_ = false;
};
