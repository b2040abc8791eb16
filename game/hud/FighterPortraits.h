#pragma once
// The fighters' portraits for the HUD, drawn from each fighter's look when the level opens:
// head and shoulders on a round plate, in the fighter's own skin, hair and shirt colours.
#include <string>

namespace engine {
class World;
}
struct FighterRoster;

// "portrait-fighter-2"
std::string fighterPortraitName(int fighter);
void registerFighterPortraits(engine::World& world, const FighterRoster& roster);
