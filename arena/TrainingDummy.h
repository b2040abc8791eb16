#pragma once
// A practice target: it sways, sounds and sparks when struck, and is pushed away from the
// attacker by the blow's knock-back force at the next physics step.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "arena/IDamagable.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

class TrainingDummy : public engine::Component, public IDamagable {
    KE_COMPONENT(TrainingDummy, engine::Component)

  public:
    void awake() override;
    void fixedUpdate() override;
    void Hit(DamageObject& d) override;

    std::string HitSound;
    std::vector<engine::Ref<engine::ParticleEmitter>> Particles;

    int hitsTaken() const { return hitsTaken_; }
    // The dummy's animator parameters.
    struct Trigger {
        KE_NAME(Hit);
    };
    static void bindOperations(engine::Operations<TrainingDummy>& ops);

  private:
    engine::Ref<engine::Animator> animator;
    glm::vec3 addForce{0.0f};
    int hitsTaken_ = 0;
};
