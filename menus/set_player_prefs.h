#pragma once
// The start-up scene's first job: fill every missing stored key with its default, make the
// shared volumes follow the volumes it wrote, and refresh the stored-count labels.
#include "progression/StartupDefaults.h"

namespace engine {
class World;
}

void set_player_prefs(engine::World& world, const StartupFlags& flags);
