#pragma once
// Marks where a carried weapon's projectiles appear (under the hand bone holding it).
#include "engine/core/Component.h"

class ProjectileSpawnPos : public engine::Component {
    KE_COMPONENT(ProjectileSpawnPos, engine::Component)
};
