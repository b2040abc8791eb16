#pragma once
// The six weapons of the selection, as models built from coloured parts: a wooden bat, a
// steel pipe, a machete, a katana, a pistol and a pump shotgun. Each model lies along +z from
// its grip at the object's origin.
#include <array>
#include <string_view>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

inline constexpr int kWeaponCount = 6;

// The weapon's name key in the language files (its English name): "BAT" ... "SHOTGUN".
std::string_view weaponNameKey(int number);
// Whether it fires (its card shows a clip size instead of a swing speed).
bool weaponFires(int number);

engine::SceneObject* buildWeaponModel(engine::World& world, int number,
                                      engine::SceneObject* parent);
