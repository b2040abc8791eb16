#pragma once
// The trigger on a wave area: when the fighter walks in, the level's wave system opens its
// next wave (and the area-based system that armed it, when there is one, starts its next
// wave); the hint to walk on goes away and the trigger is used up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyWave_System;
class EnemyWaveSystem;

class AreaColliderTrigger : public engine::Component {
    KE_COMPONENT(AreaColliderTrigger, engine::Component)

  public:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<EnemyWave_System> waveSystem;  // on the object tagged "wavesystem"
    engine::Ref<EnemyWaveSystem> areaWaveSystem;

  private:
    bool used_ = false;
};
