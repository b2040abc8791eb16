#pragma once
// The effects a fight spawns again and again (a spark at every blow, dust at every landing)
// are kept and played again instead of being built for each spawn: a copy that has played
// out rests inactive until the next spawn of its name wakes it, so once a fight has warmed
// up, a frame where blows land builds nothing. A world service (world.system<EffectPool>()).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Resources;
class SceneObject;
class World;
}  // namespace engine

class PooledBurst;

class EffectPool {
  public:
    // Makes one copy: an object with a PooledBurst and its emitters (playOnEnable off).
    using Build = std::function<engine::SceneObject*(engine::World&)>;
    // With every copy still playing, the one woken longest ago starts over at the new place
    // instead of another being built: a crowd of blows thins out the sparks, never the memory.
    static constexpr std::size_t kMostCopies = 24;

    explicit EffectPool(engine::World& world);

    // Registers `name` with the resources as a template whose spawns come from this pool.
    // Registering a name again keeps its copies and builds new ones the new way.
    void registerPooled(engine::Resources& resources, std::string_view name, Build build);
    // Copies of `name` alive, resting or playing.
    std::size_t copies(std::string_view name) const;

  private:
    struct Copy {
        engine::Ref<PooledBurst> burst;
    };
    struct Kind {
        std::string name;
        Build build;
        std::vector<Copy> copies;
        std::size_t nextToRestart = 0;
    };
    engine::SceneObject* take(Kind& kind);

    engine::World& world_;
    std::deque<Kind> kinds_;  // deque: the templates keep a pointer to their kind
};
