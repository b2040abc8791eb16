#pragma once
// Short effects: hit sparks, dust, flashes, debris. Particles are simulated here in game time
// (they freeze while paused and crawl in slow motion) from a pool that never grows past
// maxParticles, and drawn by the renderer as camera-facing quads, or as small copies of
// `mesh` when one is set.
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 axis{0.0f, 1.0f, 0.0f};  // spin axis of mesh particles
    float age = 0.0f;
    float lifetime = 1.0f;
    float angle = 0.0f;                                                     // radians about `axis`
    float spin = 0.0f;                                                      // radians per second
    float life() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }  // 0 born, 1 gone
};

class ParticleEmitter : public Component {
    KE_COMPONENT(ParticleEmitter, Component)
  public:
    struct Op {
        KE_NAME(Play);
        KE_NAME(Stop);
        KE_NAME(Clear);
    };
    static void bindOperations(Operations<ParticleEmitter>& ops);

    int burstCount = 12;               // particles thrown out by play()
    float emissionRate = 0.0f;         // more per second while playing; 0 for a single burst
    float duration = 0.5f;             // how long a playing emitter keeps emitting
    bool loop = false;                 // keeps emitting until stop()
    bool playOnEnable = true;          // from the first frame on, and again at each re-enable
    bool destroyWhenFinished = false;  // removes the object once a play has fully ended
    int maxParticles = 64;

    float lifetimeMin = 0.25f, lifetimeMax = 0.5f;
    float speedMin = 1.5f, speedMax = 4.0f;
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // local; particles leave within spreadAngle of it
    float spreadAngle = 180.0f;             // degrees from direction; 180 goes all round
    float startRadius = 0.0f;               // born inside this sphere around the object
    float gravity = 0.0f;                   // times 9.81 m/s^2 downwards
    float drag = 0.0f;                      // fraction of speed lost per second
    float spinMax = 0.0f;                   // degrees per second, random sign
    glm::vec4 startColour{1.0f, 0.95f, 0.7f, 1.0f};
    glm::vec4 endColour{1.0f, 0.5f, 0.1f, 0.0f};
    float startSize = 0.15f;
    float endSize = 0.03f;
    bool additive = true;        // glowing sparks add light; dust does not
    std::shared_ptr<Mesh> mesh;  // debris chunks; null draws quads

    void play();   // a burst now, then emission for `duration` if emissionRate > 0
    void stop();   // no more emission; living particles play out
    void clear();  // every particle gone at once
    void emit(int count);

    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }
    std::span<const Particle> particles() const { return particles_; }
    glm::vec4 colourOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    // One step of `dt` game seconds; update() calls it every frame.
    void simulate(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

  private:
    void spawnOne();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool started_ = false;
    bool played_ = false;
    float emitTime_ = 0.0f;
    float emitCarry_ = 0.0f;
};

}  // namespace engine
