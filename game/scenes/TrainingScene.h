#pragma once
// The training scene "training": the chosen fighter in the gym's ring with a training dummy
// and breakable props, the level camera following the fight, keyboard controls and the sound
// player. It runs with or without a window.
namespace engine {
class World;
}

inline constexpr const char* kTrainingSceneName = "training";

// Throws engine::DataError when a game data file it needs is refused.
void buildTrainingScene(engine::World& world);
