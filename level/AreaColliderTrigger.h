#pragma once
// The trigger on a wave area: when the fighter walks in, the level's wave system opens its
// next wave (and the area-based system that armed it, when there is one, starts its next
// wave); the hint to walk on goes away and the trigger is used up.
//
// Given the way on down the street, a fighter already past the area's near edge has reached
// it as well: a running blow can carry him through an area before it is armed, and the hint
// then points him further on, never back into it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class EnemyWave_System;
class EnemyWaveSystem;

class AreaColliderTrigger : public engine::Component {
    KE_COMPONENT(AreaColliderTrigger, engine::Component)

  public:
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<EnemyWave_System> waveSystem;  // on the object tagged "wavesystem"
    engine::Ref<EnemyWaveSystem> areaWaveSystem;
    // The way down the street into this area, along the floor; zero when only walking in
    // counts.
    glm::vec3 wayOn{0.0f};

  private:
    bool reachedBy(const engine::SceneObject& fighter) const;
    void open();

    bool used_ = false;
    engine::ObjectRef fighter_;
};
