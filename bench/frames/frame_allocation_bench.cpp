// Heap allocations per frame, counted by a replaced operator new: the idle training yard
// (which must stay at zero once the controls card has gone) and the yard with three enemies
// fighting the fighter, counted over ten seconds of the fight once everyone has spawned.
#include <cstdio>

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
    return 0;
}
