#pragma once
// The training scene "training": the chosen fighter in the gym's ring with a training dummy
// and breakable props, the level camera following the fight, keyboard controls and the sound
// player. It runs with or without a window.
#include <string_view>

namespace engine {
class World;
}

inline constexpr const char* kTrainingSceneName = "training";

// Throws engine::DataError when a game data file it needs is refused.
void buildTrainingScene(engine::World& world);

// A developer's view of a level scenery: the training yard's fighter, camera, controls and
// sparring partners ("e") in the named scenery instead of the gym, as the scene
// "training:<scenery>". An unknown scenery is logged and the gym stands in.
inline constexpr const char* kSceneryPreviewPrefix = "training:";
void buildSceneryPreview(engine::World& world, std::string_view scenery);
