// Heap allocations per frame, counted by a replaced operator new: the idle training yard
// (which must stay at zero once the controls card has gone) and the yard with three enemies
// fighting the fighter, counted over ten seconds of the fight once everyone has spawned; then a
// hundred-enemy fight, counted over ten seconds once it has gone on for ten: its median frame
// must allocate nothing, and so must its mean, blows, sounds, shakes and knock-downs and all,
// but for the effect pools still growing towards their bound (at most 24 copies of an effect,
// about eight allocations a copy) the first time the crowd's knock-downs overlap that much;
// and the effects of landing blows, spawned and played out in the settled yard once seen,
// which must allocate nothing (they are kept and played again).
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "game/effects/EffectTemplates.h"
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

struct FrameCounts {
    long median = 0;
    double mean = 0.0;
};

FrameCounts frameAllocations(engine::World& world, int frames) {
    std::vector<long> counts(static_cast<std::size_t>(frames));
    long total = 0;
    for (long& n : counts) {
        const long before = alloc_count::now();
        world.step(kFrame);
        n = alloc_count::now() - before;
        total += n;
    }
    std::nth_element(counts.begin(), counts.begin() + frames / 2, counts.end());
    return {counts[static_cast<std::size_t>(frames / 2)], static_cast<double>(total) / frames};
}

// Allocations per blow: a blow's sparks, a guard's flash and a fall's dust spawned and
// played out, after the first such round.
double blowEffectAllocations(engine::World& world, int rounds) {
    engine::Resources& resources = world.system<engine::Resources>();
    auto blow = [&] {
        for (std::string_view name : {effects::kHitRed, effects::kDefendFlash, effects::kDustLand})
            resources.spawn(name, {0.0f, 1.4f, -6.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        for (int i = 0; i < 60; ++i)
            world.step(kFrame);
    };
    blow();
    const long before = alloc_count::now();
    for (int i = 0; i < rounds; ++i)
        blow();
    return static_cast<double>(alloc_count::now() - before) / rounds;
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
        world.advance(10.0f);
        const FrameCounts counts = frameAllocations(world, 600);
        std::printf("RATIO fight_100_enemies_median_frame_allocations %ld target<=0\n",
                    counts.median);
        std::printf("RATIO fight_100_enemies_allocations_per_frame %.2f target<=0.02\n",
                    counts.mean);
    }
    {
        engine::World world;
        setUp(world);
        world.advance(8.0f);
        std::printf("RATIO blow_effects_allocations_per_blow %.2f target<=0\n",
                    blowEffectAllocations(world, 20));
    }
    return 0;
}
