#pragma once
// Finds which pairs of colliders touch after a step, from Bullet's contact manifolds, and
// reports the pairs that began or ended since the previous step. Internal to engine/physics.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;

class ContactTracker {
  public:
    // Rebuilds the touching pairs from the dispatcher's manifolds.
    void collect(btDispatcher& dispatcher);
    // Calls the enter and exit hooks of the pairs that changed since the last collect.
    void report();
    // The collider leaves: its pairs end without an exit, and queued calls to it are dropped.
    void forget(const Collider* c);
    void clear();
    std::size_t touchingPairs() const { return previous_.size(); }

  private:
    struct Pair {
        Collider* a = nullptr;  // the collider created first
        Collider* b = nullptr;
        std::uint64_t keyA = 0;
        std::uint64_t keyB = 0;
        bool trigger = false;
        bool swapped = false;  // a is the manifold's second body
        // Valid during the step that found the pair; point and normal are read from it only
        // for a pair that begins.
        const btPersistentManifold* manifold = nullptr;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};  // from b towards a
        glm::vec3 velocityA{0.0f};
        glm::vec3 velocityB{0.0f};
    };
    struct Event {
        Pair pair;
        bool enter = true;
    };
    struct Keys {
        std::uint64_t a;
        std::uint64_t b;
    };
    void gather(btDispatcher& dispatcher);
    static void describe(Pair& p);
    void deliver(std::size_t event, bool toA);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Event> events_;
    std::vector<Keys> lastKeys_;  // the pairs of the last step, in manifold order
};

}  // namespace engine
