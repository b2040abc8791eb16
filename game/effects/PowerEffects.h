#pragma once
// The two powers of the fight's power buttons, as templates: a fire storm that rolls along
// the street in front of the fighter while a jet called in behind it roars over and fire-bombs
// the street, and a meteor shower that falls on it, each rock bursting where it hits the floor.
// Each burns for a few seconds, kills what its burning pieces touch and, when it dies down,
// every enemy left.
#include <string_view>

namespace engine {
class World;
}

namespace effects {
inline constexpr std::string_view kPowerFire = "power-fire";
inline constexpr std::string_view kPowerMeteor = "power-meteor";
inline constexpr std::string_view kMeteorImpact = "meteor-impact";  // a rock hits the floor
inline constexpr std::string_view kFireBombBlast = "fire-bomb-blast";
inline constexpr std::string_view kAirStrikePlane = "air-strike-plane";
}  // namespace effects

void registerPowerEffectTemplates(engine::World& world);
