#pragma once
// Things in the arena a fighter can hit: breakable crates, barrels and bins on the
// "DestroyableObject" layer that burst into debris and may drop an item, the health item they
// drop, and the training dummy that sways and slides when struck.
#include <string_view>

namespace engine {
class World;
}

namespace props {
inline constexpr std::string_view kCrate = "crate";
inline constexpr std::string_view kBarrel = "barrel";
inline constexpr std::string_view kTrashCan = "trash-can";
inline constexpr std::string_view kHealthItem = "item-health";
inline constexpr std::string_view kTrainingDummy = "training-dummy";
// Items fly out of broken props; they meet the ground and walls but no fighter.
inline constexpr std::string_view kItemLayer = "Item";
}  // namespace props

// Registers the prop templates (with the effects they spawn and the projectiles the fighter
// throws and fires) with the world's resources.
void registerPropTemplates(engine::World& world);
