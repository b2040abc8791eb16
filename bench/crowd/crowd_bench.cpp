// Level 2 (level 1 opens on a cut-scene) with a group of N enemies fighting the autoplayed fighter,
// seeded, measured while the fight still goes on. Each crowd is compared with the same level
// holding no extra group, so the cost per enemy is what an enemy adds to a frame; at 100 it may be
// at most 1.3 times what it is at 10 (a crowd that costs more per head somewhere grows with its
// square).
#include <cstdio>
#include <cstdlib>

#include "autoplay/LevelAutoplay.h"
#include "bench/support/BestTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "game/enemies/EnemyFight.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelScene.h"
#include "game/sounds/SoundCatalogue.h"
#include "progression/game_data.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerRound = 30;
constexpr int kLevel = 2;  // the rooftop: the fight starts at the tap

struct Fight {
    explicit Fight(int enemies) {
        engine::Random::seed(11);
        world.system<engine::UiSystem>();
        installGameSounds(world);
        registerGameScenes(world);
        engine::SingleInstance<game_data>::instance(world).level_no = kLevel;
        world.loadScene(kLevelSceneName);
        if (enemies > 0) referee = startEnemyFight(world, enemies);
        world.createObject("LevelAutoplay")->addComponent<LevelAutoplay>()->levelNumber = kLevel;
        world.advance(4.0f);  // the start panel tapped, the group walked in and fighting
    }
    bool stillGoing() const { return !referee || !referee->decided(); }
    engine::World world;
    EnemyFightReferee* referee = nullptr;
};

struct Measure {
    double frameSeconds = 0.0;
    double syncsPerFrame = 0.0;
    int standing = 0;
};

Measure measure(int enemies) {
    Fight fight(enemies);
    auto& physics = fight.world.system<engine::PhysicsWorld>();
    const auto syncsBefore = physics.bodySyncs();
    int frames = 0;
    Measure m;
    m.frameSeconds = bestSeconds(
                         [&] {
                             for (int i = 0; i < kFramesPerRound; ++i)
                                 fight.world.step(kFrame);
                             frames += kFramesPerRound;
                         },
                         1, 10) /
                     kFramesPerRound;
    m.syncsPerFrame = static_cast<double>(physics.bodySyncs() - syncsBefore) / frames;
    if (!fight.stillGoing()) {
        std::fprintf(stderr, "crowd_bench: the fight of %d enemies ended while measured\n",
                     enemies);
        std::exit(1);
    }
    m.standing = fight.referee ? fight.referee->enemiesStanding() : 0;
    // A crowd that fights walks: its bodies move, and their moves are synced.
    if (enemies > 0 && m.syncsPerFrame < 0.5 * m.standing) {
        std::fprintf(stderr, "crowd_bench: the %d enemies stand still (%.0f syncs a frame)\n",
                     enemies, m.syncsPerFrame);
        std::exit(1);
    }
    return m;
}

}  // namespace

int main() {
    engine::Log::setEcho(false);
    const Measure none = measure(0);
    double perEnemyAt10 = 0.0;
    for (int n : {10, 30, 100}) {
        const Measure m = measure(n);
        const double perEnemy = (m.frameSeconds - none.frameSeconds) / n;
        if (n == 10) perEnemyAt10 = perEnemy;
        std::printf("RATIO level_fight_%d_realtime_multiple %.1f report\n", n,
                    kFrame / m.frameSeconds);
        std::printf("RATIO level_fight_%d_us_per_enemy_frame %.2f report\n", n, perEnemy * 1e6);
        std::printf("RATIO level_fight_%d_body_syncs_per_frame %.0f report\n", n, m.syncsPerFrame);
        std::printf("RATIO level_fight_%d_still_standing %d report\n", n, m.standing);
        if (n == 100)
            std::printf("RATIO level_fight_100_vs_10_cost_per_enemy %.2f target<=1.3\n",
                        perEnemy / perEnemyAt10);
    }
    return 0;
}
