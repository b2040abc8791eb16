// Heap allocations per frame, counted by a replaced operator new: the idle training yard
// (which must stay at zero once the controls card has gone) and the yard with three enemies
// fighting the fighter, counted over ten seconds of the fight once everyone has spawned; then
// the median frame of a hundred-enemy fight, which must allocate nothing (the frames where a
// blow lands spawn its effects, the many others only reuse).
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/enemies/EnemyFight.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TrainingScene.h"
#include "game/sounds/SoundCatalogue.h"
#include "tests/support/AllocationCount.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void setUp(engine::World& world) {
    engine::Random::seed(7);
    world.system<engine::UiSystem>();
    installGameSounds(world);
    registerGameScenes(world);
    world.loadScene(kTrainingSceneName);
}

double allocationsPerFrame(engine::World& world, int frames) {
    const long before = alloc_count::now();
    for (int i = 0; i < frames; ++i)
        world.step(kFrame);
    return static_cast<double>(alloc_count::now() - before) / frames;
}

long medianAllocations(engine::World& world, int frames) {
    std::vector<long> counts(static_cast<std::size_t>(frames));
    for (long& n : counts) {
        const long before = alloc_count::now();
        world.step(kFrame);
        n = alloc_count::now() - before;
    }
    std::nth_element(counts.begin(), counts.begin() + frames / 2, counts.end());
    return counts[static_cast<std::size_t>(frames / 2)];
}

}  // namespace

int main() {
    engine::Log::setEcho(false);
    {
        engine::World world;
        setUp(world);
        world.advance(8.0f);  // the controls card has faded out by then
        std::printf("RATIO idle_yard_allocations_per_frame %.2f target<=0\n",
                    allocationsPerFrame(world, 600));
    }
    {
        engine::World world;
        setUp(world);
        startEnemyFight(world, 3);
        world.advance(2.0f);
        std::printf("RATIO fight_3_enemies_allocations_per_frame %.2f report\n",
                    allocationsPerFrame(world, 600));
    }
    {
        engine::World world;
        setUp(world);
        startEnemyFight(world, 100);
        world.advance(4.0f);
        std::printf("RATIO fight_100_enemies_median_frame_allocations %ld target<=0\n",
                    medianAllocations(world, 600));
    }
    return 0;
}
