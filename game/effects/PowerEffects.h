#pragma once
// The two powers of the fight's power buttons, as templates: a fire storm that rolls along
// the street in front of the fighter, and a meteor shower that falls on it. Each burns for a
// few seconds, kills what its burning pieces touch and, when it dies down, every enemy left.
#include <string_view>

namespace engine {
class World;
}

namespace effects {
inline constexpr std::string_view kPowerFire = "power-fire";
inline constexpr std::string_view kPowerMeteor = "power-meteor";
}  // namespace effects

void registerPowerEffectTemplates(engine::World& world);
