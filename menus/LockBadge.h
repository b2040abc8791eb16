#pragma once
// What the fighter and weapon lock badges share: the first-launch default of their key and
// the look they switch to.
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {
class World;
}

namespace LockBadge {
// Writes 1 for item 1 and 0 for any other when the key is missing.
void writeDefault(engine::World& world, const std::string& key, int number);
// Owned (stored non-zero): locked look off, owned look on; locked: the reverse.
void showState(engine::World& world, const std::string& key, const engine::ObjectRef& locked,
               const engine::ObjectRef& unlocked);
}  // namespace LockBadge
