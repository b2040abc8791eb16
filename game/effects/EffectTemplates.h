#pragma once
// The short visual effects the fight spawns by name: hit sparks, guard flashes, dust under
// jumps and landings, debris of broken props, the glint of a dropped item. Each spawn bursts
// once; when its last particle is gone the copy rests in the world's EffectPool for the next.
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace effects {
inline constexpr std::string_view kHitRed = "hit-red-1";      // a blow that lands
inline constexpr std::string_view kHitWhite = "hit-white-1";  // a lighter hit, a prop struck
inline constexpr std::string_view kDefendFlash = "defend-flash";
inline constexpr std::string_view kDustLand = "dust-land";
inline constexpr std::string_view kDustJump = "dust-jump";
inline constexpr std::string_view kKnockDownSlam = "knockdown-slam";  // a body hits the floor
inline constexpr std::string_view kDebrisWood = "debris-wood";
inline constexpr std::string_view kDebrisMetal = "debris-metal";
inline constexpr std::string_view kPickupGlint = "pickup-glint";

const std::vector<std::string_view>& allEffects();
}  // namespace effects

// Registers every effect template with the world's resources.
void registerEffectTemplates(engine::World& world);
