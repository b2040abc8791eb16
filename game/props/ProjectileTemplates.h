#pragma once
// What the fighter throws and fires: a knife, a stone and a bullet, each flying straight
// along x (pointing +x before the projectile turns to its direction) and gone a few seconds
// after it missed everything.
#include <string_view>

namespace engine {
class World;
}

namespace props {
inline constexpr std::string_view kProjectileKnife = "ProjectileKnife";
inline constexpr std::string_view kProjectileStone = "ProjectileStone";
inline constexpr std::string_view kProjectileBullet = "ProjectileBullet";
inline constexpr float kProjectileLifetime = 4.0f;  // seconds; far past any screen edge
}  // namespace props

void registerProjectileTemplates(engine::World& world);
